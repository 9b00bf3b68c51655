// The header of the level screen: back, skip and theme buttons, the level's title, and the
// star and coin groups, which make room for the skip button while it shows. Minigames show
// their score in the star group's place; daily puzzles show their date across it.
#include <algorithm>
#include <functional>

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "level/rules/level_state.h"
#include "level/screen/level_ui.h"
#include "presentation/fit_text.h"
#include "presentation/ui_kit.h"

namespace level {

namespace kit = presentation::kit;

namespace ui = engine::ui;
using app::GlobalState;
using engine::Object;
using engine::Vec2;

namespace {

constexpr float BUTTON_SIZE = 140.0f;
constexpr float BACK_X = 95.0f;    // centre, from the bar's left edge
constexpr float SKIP_X = 250.0f;   // the next button's place
constexpr float THEME_X = -95.0f;  // centre, from the bar's right edge
constexpr float GROUP_HEIGHT = 110.0f;
constexpr float STARS_GROUP_WIDTH = 280.0f;
constexpr float COINS_GROUP_WIDTH = 370.0f;
// The pill of each group stops short of the point where the two groups meet.
constexpr float GROUP_GAP = 14.0f;
// The level's title fills the room between the buttons on the left and the star group,
// keeping this gap to both.
constexpr float TITLE_GAP = 14.0f;
constexpr float TITLE_HEIGHT = 150.0f;
constexpr float TITLE_FONT = 60.0f;
// A daily puzzle's date takes the star group's place too.
constexpr float DAILY_TITLE_WIDTH = 500.0f;
constexpr float COUNT_FONT = 54.0f;
// Titles and scores shrink to their boxes, to half their size at the most.
constexpr float SMALLEST_FONT_SHARE = 0.5f;
// The header's icons are a little larger on their buttons than the menus' are.
constexpr float ICON_SIZE = BUTTON_SIZE * 0.64f;
// The icon's centre from the pill's edge.
constexpr float ICON_X = 58.0f;

// A group of the header: a counter pill with an icon at its left and a count after it. The
// group is anchored at the bar's left edge by its pivot side; the pill leaves the gap on the
// side where the groups meet.
ui::RectTransform* Group(engine::World& world, const char* name, Object* bar, float pivotX,
                         float width, const std::string& icon, ui::Label** count) {
    ui::RectTransform* group = ui::CreateUiObject(world, name, bar, {width, GROUP_HEIGHT});
    kit::Place(*group, {0, 0.5f}, {pivotX, 0.5f}, {0, 0}, {width, GROUP_HEIGHT});
    float left = pivotX > 0.5f ? 0.0f : GROUP_GAP;
    float right = pivotX > 0.5f ? GROUP_GAP : 0.0f;
    ui::Image* pill = kit::Panel(world, "Pill", &group->object(), {}, "UI.Counter");
    pill->rectTransform().Stretch(left, 0, right, 0);
    ui::Image* picture = kit::Picture(world, "Icon", &group->object(), {84, 84}, icon);
    kit::Place(picture->rectTransform(), {0, 0.5f}, {0.5f, 0.5f}, {left + ICON_X, 0}, {84, 84});
    *count = kit::Text(world, "Count", &group->object(), {}, "x 0", COUNT_FONT, kit::Look::OnDark);
    (*count)->rectTransform().Stretch(left + 110, 0, right + 16, 0);
    (*count)->SetAlignment(ui::TextAnchor::MiddleLeft);
    return group;
}

// A round button of the bar, centred `x` in from the bar's end at `anchorX` (0 left, 1 right).
ui::Button* BarButton(engine::World& world, const char* name, Object* bar, float anchorX, float x,
                      const char* icon, std::function<void()> onClick) {
    kit::ButtonStyle style = kit::RoundButtonStyle(BUTTON_SIZE, icon);
    // One picture, as every button of the level screen.
    style.hasPressed = false;
    style.hasDisabled = false;
    style.iconSize = ICON_SIZE;
    ui::Button* button = kit::MakeButton(world, name, bar, {BUTTON_SIZE, BUTTON_SIZE}, "", style,
                                         std::move(onClick));
    kit::Place(*button, {anchorX, 0.5f}, {0.5f, 0.5f}, {x, 0}, {BUTTON_SIZE, BUTTON_SIZE});
    return button;
}

void MoveX(ui::RectTransform* rect, float x) {
    if (rect) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

// Places the title between the last left button (skip while it shows, else back) and the
// star group at `starsX`.
void PlaceTitle(ui::Label& title, bool skipShown, float starsX) {
    float left = (skipShown ? SKIP_X : BACK_X) + BUTTON_SIZE * 0.5f + TITLE_GAP;
    float right = starsX - STARS_GROUP_WIDTH - TITLE_GAP;
    kit::Place(title.rectTransform(), {0, 0.5f}, {0.5f, 0.5f}, {(left + right) * 0.5f, 0},
               {right - left, TITLE_HEIGHT});
}

}  // namespace

void BuildLevelUIHeader(engine::World& world, Object* root, LevelUI& screen,
                        const std::string& title) {
    LevelUI* u = &screen;
    screen.topSpacer = ui::CreateUiObject(world, "TopSpacer", root);
    screen.topSpacer->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    screen.navBarContainer = ui::CreateUiObject(world, "NavBarContainer", root);
    screen.navBarContainer->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, LevelUI::NAV_BAR_HEIGHT});
    ui::Image* bar =
        kit::Panel(world, "NavBar", &screen.navBarContainer->object(), {}, "UI.HeaderBar");
    bar->SetRaycastTarget(true);  // touches that miss its controls stop at the bar
    screen.navBar = &bar->rectTransform();
    screen.navBar->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, LevelUI::NAV_BAR_HEIGHT});
    Object* b = &bar->object();

    screen.backButton =
        BarButton(world, "Back", b, 0, BACK_X, "UI.Icon.Back", [u] { u->GoBack(); });
    screen.skipLevelButton =
        BarButton(world, "Skip", b, 0, SKIP_X, "UI.Icon.Skip", [u] { u->SkipLevel(); });
    screen.themeButton =
        BarButton(world, "Theme", b, 1, THEME_X, "UI.Icon.Theme", [u] { u->ShowThemeManager(); });

    screen.navBarStarsContainer = Group(world, "NavBarStarsContainer", b, 1.0f, STARS_GROUP_WIDTH,
                                        "UI.Icon.Star", &screen.numStars);
    MoveX(screen.navBarStarsContainer, LevelUI::STARS_CONTAINER_X);
    screen.navBarCoinsContainer = Group(world, "NavBarCoinsContainer", b, 0.0f, COINS_GROUP_WIDTH,
                                        "UI.Icon.Coin", &screen.numberOfRuns);
    MoveX(screen.navBarCoinsContainer, LevelUI::COINS_CONTAINER_X);
    // The count is written only when told (scene start, the theme window closing, the medal
    // bonus landing): a medal bonus is in the coin total from the moment the level is complete,
    // and the header shows it only once its coins have flown there.
    // A minigame's score takes the stars' place in their pill.
    screen.minigameScore = kit::Text(world, "Score", &screen.navBarStarsContainer->object(), {}, "",
                                     COUNT_FONT, kit::Look::OnDark);
    screen.minigameScore->rectTransform().Stretch(16, 0, GROUP_GAP + 16, 0);
    presentation::FitText::AddTo(*screen.minigameScore, COUNT_FONT,
                                 COUNT_FONT * SMALLEST_FONT_SHARE);
    screen.minigameScore->object().SetActive(false);

    screen.levelTitle =
        kit::Text(world, "Title", b, {}, title, TITLE_FONT,
                  kit::Look::Title);
    PlaceTitle(*screen.levelTitle, false, LevelUI::STARS_CONTAINER_X);
    presentation::FitText::AddTo(*screen.levelTitle, TITLE_FONT, TITLE_FONT * SMALLEST_FONT_SHARE);
    // Shown by the first frame's check when the level allows it.
    screen.skipLevelButton->object().SetActive(false);
}

engine::Vec2 LevelUI::HeaderCoinIconCentre() {
    constexpr float CANVAS_WIDTH = 1440.0f, CANVAS_HEIGHT = 2560.0f;
    return {COINS_CONTAINER_X + GROUP_GAP + ICON_X - CANVAS_WIDTH * 0.5f,
            CANVAS_HEIGHT * 0.5f - NAV_BAR_HEIGHT * 0.5f};
}

void LevelUI::LayOutHeaderForScene() {
    if (!state_) return;
    if (state_->SceneIsMinigame()) {
        if (numStars) numStars->object().SetActive(false);
        if (navBarStarsContainer) {
            if (Object* icon = navBarStarsContainer->object().Find("Icon")) icon->SetActive(false);
        }
        if (minigameScore) minigameScore->object().SetActive(true);
    } else if (state_->SceneIsDailyPuzzle()) {
        if (navBarStarsContainer) navBarStarsContainer->object().SetActive(false);
        if (levelTitle) {
            float left = BACK_X + BUTTON_SIZE * 0.5f + TITLE_GAP;
            float right = COINS_CONTAINER_X - TITLE_GAP;
            kit::Place(levelTitle->rectTransform(), {0, 0.5f}, {0.5f, 0.5f},
                       {(left + right) * 0.5f, 0},
                       {std::min(DAILY_TITLE_WIDTH, right - left), TITLE_HEIGHT});
        }
    }
}

void LevelUI::UpdateSkipLevelButton() {
    if (!skipLevelButton || !state_) return;
    // Every puzzle level is open, so the way on is offered from the first frame of every
    // visit (one solved before included); solved now, it has its next button instead.
    bool wanted =
        state_->SceneIsPuzzleLevel() && !state_->IsLevelComplete() && !state_->IsWatchingAgain() &&
        state_->persistentStateLevelNum <= LAST_SKIPPABLE_LEVEL && !state_->nextLevel.empty();
    if (skipLevelButton->object().activeSelf() == wanted) return;
    skipLevelButton->object().SetActive(wanted);
    float starsX = wanted ? STARS_CONTAINER_X_WITH_SKIP : STARS_CONTAINER_X;
    MoveX(navBarStarsContainer, starsX);
    MoveX(navBarCoinsContainer, wanted ? COINS_CONTAINER_X_WITH_SKIP : COINS_CONTAINER_X);
    if (levelTitle) PlaceTitle(*levelTitle, wanted, starsX);
}

void LevelUI::UpdateThemeButton() {
    if (!themeButton || !state_ || !state_->SceneIsPuzzleLevel()) return;
    // No theme switch under a running machine: its parts would reload mid-run.
    bool interactable = !state_->IsCurrentlyRunning() || state_->IsLevelComplete();
    if (themeButton->interactable() != interactable) themeButton->SetInteractable(interactable);
}

// ---- what the level state writes into the header ----------------------------------------

void LevelUI::UpdateNumCoins() {
    GlobalState* g = GlobalState::instance;
    if (numberOfRuns) numberOfRuns->SetText("x " + GlobalState::FormatNumber(g ? g->GetRuns() : 0));
}

void LevelUI::SetNumStarsText(const std::string& text) {
    if (numStars) numStars->SetText(text);
}

void LevelUI::SetMinigameScoreText(const std::string& text) {
    if (minigameScore) minigameScore->SetText(text);
}

void LevelUI::SetLevelTitleText(const std::string& text) {
    if (levelTitle) levelTitle->SetText(text);
}

void LevelUI::SetTopSpacerHeight(float height) {
    if (topSpacer) topSpacer->SetSizeDelta({topSpacer->sizeDelta().x, height});
}

float LevelUI::GetNavBarContainerAnchoredY() const {
    return navBarContainer ? navBarContainer->anchoredPosition().y : 0.0f;
}

void LevelUI::SetNavBarContainerAnchoredY(float y) {
    if (navBarContainer)
        navBarContainer->SetAnchoredPosition({navBarContainer->anchoredPosition().x, y});
}

float LevelUI::GetNavBarAnchoredY() const {
    return navBar ? navBar->anchoredPosition().y : 0.0f;
}

float LevelUI::GetNavBarHeight() const {
    return navBar ? navBar->sizeDelta().y : 0.0f;
}

}  // namespace level
