// The three completion windows of the level screen: the puzzle window with its stars, coin
// reward and buttons; the minigame window with the coins earned and the new total; the daily
// puzzle window with its navigation. Each slides in on its "display" parameter; the puzzle
// window is switched on from the start, the level state swaps in the others when a minigame
// or daily puzzle ends.
#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/rules/level_state.h"
#include "level/screen/level_ui.h"
#include "level/screen/star.h"
#include "level/screen/title_effects.h"
#include "presentation/ui_kit.h"

namespace level {

namespace kit = presentation::kit;

namespace {

namespace ui = engine::ui;
namespace anim = engine::anim;
using engine::Object;
using engine::Vec2;

// The title and bottom row heights are shared by all three windows, so a change here moves them in
// every window at once, the title effects included.
constexpr Vec2 WINDOW_SIZE{1200, 1150};
constexpr float TITLE_Y = 420.0f;
constexpr float BUTTONS_Y = -345.0f;

// A window that slides in from below while its "display" is set; the end of the slide lets
// the frame rate rest.
Object* SlidingWindow(engine::World& world, const char* name, LevelUI& screen) {
    // The panel is parented to the modals canvas, which is read without a check:
    // screen.modalsCanvas must be set before any window is built.
    ui::Image* window =
        kit::Panel(world, name, &screen.modalsCanvas->object(), WINDOW_SIZE, "UI.Window");
    window->SetRaycastTarget(true);  // keeps touches off the machine beneath
    // BuildSlideIn has to run before FindState, which looks up a state by name. Its answer is used
    // unchecked, so "SlideIn" must match the name the builder gives that state.
    auto* slide = window->object().AddComponent<anim::Animator>();
    anim::BuildSlideIn(*slide);
    slide->FindState("SlideIn")->behaviours.push_back(
        std::make_unique<LevelCompleteSlideInBehavior>(&screen));
    return &window->object();
}

// Answers the object instead of the label, because callers only switch a title on or off. A window
// with two titles calls this twice, and both land on the same spot.
Object* Title(engine::World& world, const char* name, Object* window, const char* text) {
    return &kit::Text(world, name, window, {1100, 180}, text, 100, kit::Look::Title, {0, TITLE_Y})
                ->object();
}

// A coin with a count beside it ("+40", "x 1,274"); answers the count.
ui::Label* CoinCount(engine::World& world, const char* name, Object* parent, Vec2 at,
                     float fontSize, Object** group = nullptr) {
    // The coin is the parent of the count, so moving or switching the coin takes the number with
    // it. That is why "group" receives the coin's object: it is the handle for the whole pair.
    ui::Image* coin = kit::Picture(world, name, parent, {110, 110}, "UI.Icon.Coin");
    coin->rectTransform().SetAnchoredPosition(at);
    if (group) *group = &coin->object();
    // The text starts empty. The label is the part answered, so the caller can write the number in
    // later.
    ui::Label* count = kit::Text(world, "Count", &coin->object(), {420, 110}, "", fontSize,
                                 kit::Look::OnPanel, {80, 0});
    // With the pivot on the left edge, x = 80 marks where the text begins. A longer number then
    // grows to the right, away from the coin, instead of spreading to both sides over it.
    count->rectTransform().SetPivot({0, 0.5f});
    count->SetAlignment(ui::TextAnchor::MiddleLeft);
    return count;
}

// The pointers are followed unchecked, so this may only be called after every listed button has
// been built.
void Hide(std::initializer_list<ui::Button*> buttons) {
    for (ui::Button* button : buttons) button->object().SetActive(false);
}

void BuildStars(engine::World& world, Object* window, LevelUI& screen) {
    // The order is the order on screen, left to right. The slots are addresses of the screen's own
    // pointers, so filling a slot fills the matching LevelUI field.
    Object** slots[3] = {&screen.completedStar, &screen.firstRunStar, &screen.fewestPiecesStar};
    for (int i = 0; i < 3; ++i) {
        // Spreads the stars around the middle: i = 0, 1, 2 gives x = -330, 0, 330. At 280 wide,
        // neighbours keep a gap of 50.
        float x = (static_cast<float>(i) - 1.0f) * 330.0f;
        ui::Image* place =
            kit::Picture(world, "StarPlace", window, {280, 280}, "UI.Star.Big.Empty");
        place->rectTransform().SetAnchoredPosition({x, 160});
        // The star is a child of its empty place and has the same size, so it covers the outline
        // once shown, while the place itself stays visible for a star not earned.
        ui::Image* star = kit::Picture(world, "Star", &place->object(), {280, 280}, "UI.Star.Big");
        auto* animator = star->object().AddComponent<anim::Animator>();
        const char* appearState = "Appear";
        if (i == 0) {
            // The completed star appears as soon as the window switches it on.
            anim::BuildAppear(*animator);
        } else {
            // The others are switched on hidden and appear when the star before them is done.
            anim::ShowHideOptions options;
            // This name is the parameter that makes the second and third star appear; whatever
            // sets it must use the same string.
            options.parameter = "display";
            options.duration = 0.3f;
            anim::BuildShowHide(*animator, options);
            appearState = "Showing";
        }
        // The two builders name their states differently, so the behaviour goes on "Appear" for
        // the first star and on "Showing" for the other two. As with the slide, the state must
        // exist by now.
        animator->FindState(appearState)
            ->behaviours.push_back(std::make_unique<StarAppearBehavior>());
        auto* component = star->object().AddComponent<Star>();
        // Star numbers run from 1 to 3, while the loop counts from 0.
        component->starNumber = i + 1;
        component->levelUI = &screen;
        star->object().SetActive(false);
        *slots[i] = &star->object();
    }
}

void BuildPuzzleWindow(engine::World& world, LevelUI& screen) {
    const kit::ButtonStyle alt = LevelButtonStyle("UI.Button.Alt");
    const kit::ButtonStyle medium = LevelButtonStyle("UI.Button.Medium");
    // The click handlers keep this plain pointer, so the LevelUI must outlive the buttons built
    // here. The same holds for the other two windows.
    LevelUI* s = &screen;
    Object* w = SlidingWindow(world, "LevelComplete", screen);
    Title(world, "Title", w, "Level complete!");
    screen.levelTitleParticles = BuildTitleEffects(world, w, {0, TITLE_Y});
    BuildStars(world, w, screen);
    // This text and the next share one position, so no more than one of them may be switched on at
    // a time; both start hidden.
    screen.fewestPiecesUsedText =
        &kit::Text(world, "FewestPiecesUsed", w, {1000, 100}, "Fewest pieces used!", 60,
                   kit::Look::OnPanel, {0, -60})
             ->object();
    screen.fewerPiecesCanBeUsedText =
        &kit::Text(world, "FewerPiecesCanBeUsed", w, {1000, 100}, "Fewer pieces can be used.", 60,
                   kit::Look::OnPanel, {0, -60})
             ->object();
    screen.fewestPiecesUsedText->SetActive(false);
    screen.fewerPiecesCanBeUsedText->SetActive(false);
    // The medal bonus, once its animation has been shown.
    screen.coinRewardText = CoinCount(world, "CoinReward", w, {-90, -180}, 64, &screen.coinReward);
    // Hiding the coin hides its count as well, since the count is its child.
    screen.coinReward->SetActive(false);
    screen.watchAgainButton = kit::WindowButton(world, "WatchAgain", w, {-380, BUTTONS_Y}, "Watch",
                                                alt, [s] { s->WatchAgain(); });
    screen.replayLevelButton = kit::WindowButton(world, "Replay", w, {0, BUTTONS_Y}, "Replay", alt,
                                                 [s] { s->ReloadLevel(); });
    screen.nextLevelButton = kit::WindowButton(world, "Next", w, {380, BUTTONS_Y}, "Next", medium,
                                               [s] { s->MoveToNextLevel(); });
    // Three buttons have to fit side by side. Their centres are 380 apart, so a width of 340
    // leaves gaps of 40, and the outer edges at 380 + 170 = 550 stay within the window's half
    // width of 600.
    for (ui::Button* button :
         {screen.watchAgainButton, screen.replayLevelButton, screen.nextLevelButton})
        button->GetComponent<ui::RectTransform>()->SetSizeDelta({340, 170});
    // The buttons wait for the stars.
    Hide({screen.watchAgainButton, screen.replayLevelButton, screen.nextLevelButton});
    screen.levelComplete = w;
}

void BuildMinigameWindow(engine::World& world, LevelUI& screen) {
    const kit::ButtonStyle alt = LevelButtonStyle("UI.Button.Alt");
    const kit::ButtonStyle medium = LevelButtonStyle("UI.Button.Medium");
    LevelUI* s = &screen;
    Object* w = SlidingWindow(world, "MinigameComplete", screen);
    // Two alternative titles on the same spot. Both are switched off below, and showing one means
    // leaving the other off.
    screen.minigameMsg3 = Title(world, "Message3", w, "Well played!");
    screen.minigameMsg4 = Title(world, "Message4", w, "New high score!");
    screen.minigameTitleParticles = BuildTitleEffects(world, w, {0, TITLE_Y});
    kit::Text(world, "Earned", w, {1000, 90}, "Coins earned", 50, kit::Look::OnPanel, {0, 300});
    screen.coinsEarnedText = CoinCount(world, "CoinsEarned", w, {-100, 215}, 72);
    // The medal bonus, once its animation has been shown.
    screen.minigameRewardedCoinBonusText =
        CoinCount(world, "RewardedCoinBonus", w, {-100, 45}, 64, &screen.minigameRewardedCoinBonus);
    // The caption hangs on the bonus coin, so it comes and goes with the bonus. Its x of 100
    // cancels the coin's -100, which puts it in line with the captions at x = 0; its y works out
    // at 45 + 82 = 127.
    kit::Text(world, "Caption", screen.minigameRewardedCoinBonus, {1000, 90}, "Medal bonus", 50,
              kit::Look::OnPanel, {100, 82});
    kit::Text(world, "Total", w, {1000, 90}, "New total", 50, kit::Look::OnPanel, {0, -65});
    screen.minigameCoinNewTotal = CoinCount(world, "NewTotal", w, {-100, -150}, 64);
    // The level state is asked for at the click, not while building, so the window can be built
    // before there is one. A click without a level state does nothing.
    screen.goBackButton = kit::WindowButton(world, "Done", w, {-240, BUTTONS_Y}, "Done", alt, [s] {
        if (LevelState* level = s->levelState()) level->DonePlayingMinigames();
    });
    screen.keepPlayingButton =
        kit::WindowButton(world, "KeepPlaying", w, {240, BUTTONS_Y}, "Play again", medium, [s] {
            if (LevelState* level = s->levelState()) level->KeepPlayingMinigames();
        });
    // Stands in the middle of the row that Done and Play again share. All three start hidden, so
    // whatever opens the window has to switch on the ones that apply.
    screen.continueAfterMinigameTokenButton =
        kit::WindowButton(world, "Continue", w, {0, BUTTONS_Y}, "Continue", medium,
                          [s] { s->ContinueAfterMinigameTokenWorkflow(); });
    Hide({screen.goBackButton, screen.keepPlayingButton, screen.continueAfterMinigameTokenButton});
    screen.minigameMsg3->SetActive(false);
    screen.minigameMsg4->SetActive(false);
    screen.minigameRewardedCoinBonus->SetActive(false);
    // The window goes off as a whole, after its parts have been set up and their pointers stored
    // in the screen.
    w->SetActive(false);
    screen.minigameComplete = w;
}

void BuildDailyPuzzleWindow(engine::World& world, LevelUI& screen) {
    const kit::ButtonStyle alt = LevelButtonStyle("UI.Button.Alt");
    // The captions of the two related-puzzle buttons are longer.
    const kit::ButtonStyle related = LevelButtonStyle("UI.Button.Medium", 50);
    LevelUI* s = &screen;
    Object* w = SlidingWindow(world, "DailyPuzzleComplete", screen);
    screen.dailyPuzzleTitleComplete = Title(world, "TitleComplete", w, "Puzzle solved!");
    screen.dailyPuzzleTitleIncomplete = Title(world, "TitleIncomplete", w, "Not solved this time");
    screen.dailyPuzzleTitleParticles = BuildTitleEffects(world, w, {0, TITLE_Y});
    screen.dailyPuzzleNextButton =
        kit::WindowButton(world, "Next", w, {0, 170}, "Next puzzle",
                          LevelButtonStyle("UI.Button.Wide"), [s] { s->NextDailyPuzzle(); });
    // Overrides the size the button was built with, as this one has a row to itself.
    screen.dailyPuzzleNextButton->GetComponent<ui::RectTransform>()->SetSizeDelta({720, 190});
    screen.dailyPuzzlePreviousRelatedButton =
        kit::WindowButton(world, "PreviousRelated", w, {-240, -60}, "Previous alike", related,
                          [s] { s->PreviousRelatedDailyPuzzle(); });
    screen.dailyPuzzleNextRelatedButton =
        kit::WindowButton(world, "NextRelated", w, {240, -60}, "Next alike", related,
                          [s] { s->NextRelatedDailyPuzzle(); });
    // GoBack pauses only in a minigame, so from a daily puzzle this passes straight on to
    // DoGoBack, which loads the daily puzzle menu.
    screen.dailyPuzzleGoBackButton = kit::WindowButton(world, "GoBack", w, {-240, BUTTONS_Y},
                                                       "Calendar", alt, [s] { s->GoBack(); });
    screen.dailyPuzzleRetryButton = kit::WindowButton(world, "Retry", w, {240, BUTTONS_Y}, "Retry",
                                                      alt, [s] { s->ReloadLevel(); });
    // Which of these five lead anywhere depends on the puzzle and its outcome, so none is shown by
    // default.
    Hide({screen.dailyPuzzleNextButton, screen.dailyPuzzlePreviousRelatedButton,
          screen.dailyPuzzleNextRelatedButton, screen.dailyPuzzleGoBackButton,
          screen.dailyPuzzleRetryButton});
    screen.dailyPuzzleTitleComplete->SetActive(false);
    screen.dailyPuzzleTitleIncomplete->SetActive(false);
    w->SetActive(false);
    screen.dailyPuzzleCompleteWindow = w;
}

}  // namespace

// Fills the screen's window, title, label and button pointers, so it must run before anything uses
// them. Call it once per screen: a second call would build another set and point the fields at
// that one. Only the puzzle window is left switched on.
void BuildLevelCompleteWindows(engine::World& world, LevelUI& screen) {
    BuildPuzzleWindow(world, screen);
    BuildMinigameWindow(world, screen);
    BuildDailyPuzzleWindow(world, screen);
}

}  // namespace level
