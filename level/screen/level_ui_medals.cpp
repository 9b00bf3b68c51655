// The medal award of the level screen: the modal with the medals gained, the coin bonus
// animation, and the bonus shown in the completion window once the animation is over.
#include <vector>

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "level/screen/coin_bonus_animation.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "level/screen/level_ui.h"
#include "level/rules/medal_award.h"
#include "presentation/fit_text.h"
#include "presentation/ui_kit.h"

namespace level {

namespace kit = presentation::kit;

using app::GlobalState;

namespace {

namespace ui = engine::ui;
using engine::Object;

constexpr float MEDAL_TITLE_FONT = 64.0f;
constexpr float MEDAL_SIZE = 260.0f;
// Between the centres of medals side by side.
constexpr float MEDAL_PITCH = 300.0f;
// The medals' row, above the window's centre.
constexpr float MEDALS_Y = 90.0f;
constexpr const char* BRONZE = "UI.Medal.Bronze";
constexpr const char* SILVER = "UI.Medal.Silver";
constexpr const char* GOLD = "UI.Medal.Gold";

std::string Plus(std::uint32_t value) {
    return "+" + GlobalState::FormatNumber(value);
}

Object* MedalPicture(engine::World& world, const char* name, Object* parent, const char* sprite,
                     engine::Vec2 at) {
    ui::Image* medal = kit::Picture(world, name, parent, {MEDAL_SIZE, MEDAL_SIZE}, sprite);
    medal->rectTransform().SetAnchoredPosition(at);
    return &medal->object();
}

// Every way the modal shows the medals gained, hidden: one medal in the middle of the row,
// two side by side, all three in a row (one group).
void BuildMedalPictures(engine::World& world, Object* window, LevelUI& screen) {
    const float half = MEDAL_PITCH * 0.5f;
    screen.singleMedalBronze =
        MedalPicture(world, "SingleMedalBronze", window, BRONZE, {0, MEDALS_Y});
    screen.singleMedalSilver =
        MedalPicture(world, "SingleMedalSilver", window, SILVER, {0, MEDALS_Y});
    screen.singleMedalGold = MedalPicture(world, "SingleMedalGold", window, GOLD, {0, MEDALS_Y});
    screen.twoMedalsBronze =
        MedalPicture(world, "TwoMedalsBronze", window, BRONZE, {-half, MEDALS_Y});
    // Beside bronze; ShowMedals moves it to gold's left when those two show.
    screen.twoMedalsSilver =
        MedalPicture(world, "TwoMedalsSilver", window, SILVER, {half, MEDALS_Y});
    screen.twoMedalsGold = MedalPicture(world, "TwoMedalsGold", window, GOLD, {half, MEDALS_Y});
    ui::RectTransform* three = ui::CreateUiObject(world, "ThreeMedals", window,
                                                  {MEDAL_PITCH * 2.0f + MEDAL_SIZE, MEDAL_SIZE});
    three->SetAnchoredPosition({0, MEDALS_Y});
    screen.threeMedals = &three->object();
    MedalPicture(world, "Bronze", screen.threeMedals, BRONZE, {-MEDAL_PITCH, 0});
    MedalPicture(world, "Silver", screen.threeMedals, SILVER, {0, 0});
    MedalPicture(world, "Gold", screen.threeMedals, GOLD, {MEDAL_PITCH, 0});
    for (Object* medals : screen.MedalObjects()) medals->SetActive(false);
}

// Shows the medals of the award and nothing else, the lower medal on the left.
void ShowMedals(LevelUI& screen, const MedalAward& award) {
    for (Object* medals : screen.MedalObjects())
        if (medals) medals->SetActive(false);
    std::vector<Object*> shown;
    if (award.awarded == 3) {
        shown = {screen.threeMedals};
    } else if (award.awarded == 2 && award.gold) {
        shown = {screen.twoMedalsSilver, screen.twoMedalsGold};
    } else if (award.awarded == 2) {
        shown = {screen.twoMedalsBronze, screen.twoMedalsSilver};
    } else if (award.awarded == 1) {
        shown = {award.gold     ? screen.singleMedalGold
                 : award.silver ? screen.singleMedalSilver
                                : screen.singleMedalBronze};
    }
    // The silver of a pair sits right of bronze and left of gold.
    if (award.awarded == 2 && screen.twoMedalsSilver) {
        screen.twoMedalsSilver->GetComponent<ui::RectTransform>()->SetAnchoredPosition(
            {(award.gold ? -0.5f : 0.5f) * MEDAL_PITCH, MEDALS_Y});
    }
    for (Object* medal : shown)
        if (medal) medal->SetActive(true);
}

// Re-shows an object (its appear animation starts again).
void Reshow(Object* object) {
    if (!object) return;
    object->SetActive(false);
    object->SetActive(true);
}

}  // namespace

void BuildMedalAward(engine::World& world, LevelUI& screen) {
    Object* modals = &screen.modalsCanvas->object();
    Object* w = &kit::Modal(world, "MedalAwardedModal", modals, {1200, 1000})->object();
    screen.medalAwardedModal = w->parent();
    screen.medalTitleText =
        kit::Text(world, "Title", w, {1100, 160}, "", MEDAL_TITLE_FONT, kit::Look::Title, {0, 340});
    // The longest award ("Bronze, Silver, and Gold Medals Awarded!") shrinks to the window.
    presentation::FitText::AddTo(*screen.medalTitleText, MEDAL_TITLE_FONT, MEDAL_TITLE_FONT * 0.5f);
    BuildMedalPictures(world, w, screen);
    screen.medalCoinBonusMultiplier =
        kit::Text(world, "Multiplier", w, {400, 100}, "", 64, kit::Look::OnPanel, {0, -110});
    screen.medalNextGoalText =
        kit::Text(world, "NextGoal", w, {1100, 100}, "", 54, kit::Look::OnPanel, {0, -210});
    LevelUI* s = &screen;
    screen.medalContinueButton = kit::WindowButton(world, "Continue", w, {0, -360}, "OK",
                                                   LevelButtonStyle("UI.Button.Medium"),
                                                   [s] { s->ContinueAfterMedalAwarded(); });
    screen.medalAwardedModal->SetActive(false);
    // The coin bonus flies to the header's coin count.
    screen.medalCoinBonusAnimation =
        BuildCoinBonusAnimation(world, modals, LevelUI::HeaderCoinIconCentre());
}

void LevelUI::StartMedalsAwardedWorkflow() {
    GlobalState* g = GlobalState::instance;
    if (!g || !state_ || !g->ShowMedals()) return;
    MedalAward award = DescribeMedalAward(state_->GetMedalAtStart(), state_->GetMedalAtFinish());
    ShowMedals(*this, award);
    if (medalTitleText) {
        medalTitleText->SetText(award.title);
        // Fitted now: the modal comes up this frame, before the title's own check runs.
        if (auto* fit = medalTitleText->object().GetComponent<presentation::FitText>()) fit->Fit();
    }
    if (medalCoinBonusMultiplier) {
        medalCoinBonusMultiplier->SetText(award.multiplier);
        medalCoinBonusMultiplier->object().SetActive(!award.multiplier.empty());
    }
    if (medalNextGoalText && !state_->SceneIsDailyPuzzle()) {
        medalNextGoalText->SetText(
            MedalNextGoalText(state_->SceneIsMinigame(), state_->GetMedalAtFinish()));
    }
    if (award.awarded > 0 && medalAwardedModal) {
        medalAwardInProgress_ = true;
        medalAwardedModal->SetActive(true);
        g->EnableRespondingToAndroidBackButton(false);
    }
}

void LevelUI::ContinueAfterMedalAwarded() {
    if (medalAwardedModal) medalAwardedModal->SetActive(false);
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    g->SetCoinRewardCallback([this] {
        medalAwardInProgress_ = false;
        if (medalCoinBonusAnimation) medalCoinBonusAnimation->SetActive(false);
        GlobalState* app = GlobalState::instance;
        if (app) app->EnableRespondingToAndroidBackButton(true);
        // The level state added the bonus at completion; this only presents it.
        std::string bonus = Plus(state_ ? state_->GetMedalCoinBonus() : 0);
        if (minigameRewardedCoinBonusText) minigameRewardedCoinBonusText->SetText(bonus);
        Reshow(minigameRewardedCoinBonus);
        if (coinRewardText) coinRewardText->SetText(bonus);
        Reshow(coinReward);
        UpdateNumCoins();
        UpdateMinigameNewCoinTotal(app ? app->GetRuns() : 0);
        PlaySoundEffect("coinCollect", 1.0f, 1.0f, 0.0f);
    });
    if (medalCoinBonusAnimation) medalCoinBonusAnimation->SetActive(true);
}

}  // namespace level
