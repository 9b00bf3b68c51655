/*
 * Passes what the level state reports on to the widgets, and turns button presses into calls on
 * the level state or scene changes. The overriding setters call LevelScreenRecorder first and then
 * change the widget if it is there, so the record is kept even for a missing part. The completion
 * window ends along two paths: each star's animation leads to the next and finally to the buttons,
 * while Update() counts time and shows the buttons at BUTTONS_DELAY regardless. The level state
 * must be attached first, since Update() does nothing without it.
 */
#include "level/plain_level_screen.h"

#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/level_sounds.h"
#include "level/level_state.h"
#include "level/retry_snapshot.h"

namespace level {

using app::GlobalState;

// The canvas pointers are copied as they stand, so they have to be set on the screen before this
// call.
void PlainLevelScreen::AttachTo(LevelState& state) {
    state_ = &state;
    state.levelUI = this;
    state.levelUICanvas = canvas;
    state.selectorCanvas = selectorCanvas;
    state.modalsCanvas = modalsCanvas;
}

// ---- what the level state tells the screen ----------------------------------------------

void PlainLevelScreen::SetScreenShown(bool shown) {
    LevelScreenRecorder::SetScreenShown(shown);
    if (canvas) canvas->object().SetActive(shown);
}

void PlainLevelScreen::UpdateNumCoins() {
    LevelScreenRecorder::UpdateNumCoins();
    GlobalState* g = GlobalState::instance;
    // Without a global state the label shows a formatted 0.
    if (numberOfRuns) numberOfRuns->SetText("x " + GlobalState::FormatNumber(g ? g->GetRuns() : 0));
}

void PlainLevelScreen::SetNumStarsText(const std::string& text) {
    LevelScreenRecorder::SetNumStarsText(text);
    if (numStars) numStars->SetText(text);
}

void PlainLevelScreen::SetTopSpacerHeight(float height) {
    LevelScreenRecorder::SetTopSpacerHeight(height);
    if (topSpacer) topSpacer->SetSizeDelta({topSpacer->sizeDelta().x, height});
}

float PlainLevelScreen::GetNavBarContainerAnchoredY() const {
    return navBarContainer ? navBarContainer->anchoredPosition().y : 0.0f;
}

void PlainLevelScreen::SetNavBarContainerAnchoredY(float y) {
    LevelScreenRecorder::SetNavBarContainerAnchoredY(y);
    if (navBarContainer)
        navBarContainer->SetAnchoredPosition({navBarContainer->anchoredPosition().x, y});
}

float PlainLevelScreen::GetNavBarAnchoredY() const {
    return navBar ? navBar->anchoredPosition().y : 0.0f;
}

float PlainLevelScreen::GetNavBarHeight() const {
    return navBar ? navBar->sizeDelta().y : 0.0f;
}

void PlainLevelScreen::SetLevelCompleteWindowActive(bool active) {
    LevelScreenRecorder::SetLevelCompleteWindowActive(active);
    if (levelComplete) levelComplete->SetActive(active);
}

void PlainLevelScreen::ShowLevelCompleteWindow(bool show) {
    LevelScreenRecorder::ShowLevelCompleteWindow(show);
    // Restarted on hiding as well as showing, so the time runs from the latest call.
    timeSinceLevelCompleteWindowShown_ = 0.0f;
    // An inactive window stops here, so SetLevelCompleteWindowActive(true) has to come before a
    // show, or neither the slide nor the stars start.
    if (!levelComplete || !levelComplete->activeSelf()) return;
    if (auto* slide = levelComplete->GetComponent<engine::anim::Animator>())
        slide->SetBool("display", show);
    if (!show || !state_) return;
    if (!starsShown_) {
        // The first star appears as it is switched on; the others wait, hidden, for the star
        // before them to finish.
        if (stars[0]) stars[0]->SetActive(true);
        if (stars[1] && state_->IsOneRunUsed()) stars[1]->SetActive(true);
        bool fewest = state_->IsMinimumPiecesUsed();
        if (stars[2] && fewest) stars[2]->SetActive(true);
        if (fewestPiecesUsedText && fewest) fewestPiecesUsedText->SetActive(true);
        if (fewerPiecesCanBeUsedText && !fewest) fewerPiecesCanBeUsedText->SetActive(true);
    }
    state_->UpdateNumStars();
}

// The index counts from 0, while StarAppearAnimationComplete() counts from 1: the end of star 1
// leads to Display(1), the second star.
void PlainLevelScreen::Display(int index) {
    if (!stars[index]) return;
    if (auto* animator = stars[index]->GetComponent<engine::anim::Animator>())
        animator->SetBool("display", true);
}

void PlainLevelScreen::StarAppearAnimationComplete(int starNumber) {
    if (!state_) return;
    switch (starNumber) {
    case 1:
        // Unearned stars are passed over: with the fewest pieces but more than one run, star 1
        // leads straight to index 2; with neither, the buttons follow at once.
        if (state_->IsOneRunUsed()) {
            Display(1);
        } else if (state_->IsMinimumPiecesUsed()) {
            Display(2);
        } else {
            ShowCoinReward();
        }
        state_->UpdateNumStars();
        break;
    case 2:
        if (state_->IsMinimumPiecesUsed()) {
            Display(2);
        } else {
            ShowCoinReward();
        }
        break;
    case 3:
        ShowCoinReward();
        break;
    default:
        break;
    }
}

void PlainLevelScreen::LevelCompleteAnimationCompleted() { GlobalState::SetLoFrameRate(); }

void PlainLevelScreen::ShowCoinReward() {
    if (watchAgainButton) watchAgainButton->object().SetActive(true);
    // With no level state the replay button is shown too, as nothing says the goal was met.
    if (replayLevelButton && !(state_ && state_->IsMinimumPiecesUsed()))
        replayLevelButton->object().SetActive(true);
    if (nextLevelButton) nextLevelButton->object().SetActive(true);
    PlaySoundEffect("pop", 1.0f, 1.0f, 0.0f);
    ShowMinigameTokenAwardedModal();
}

void PlainLevelScreen::Update() {
    if (!state_) return;
    // Every puzzle level is open, so the way on is offered from the first frame.
    if (skipLevelButton && !skipLevelButton->object().activeSelf() &&
        state_->SceneIsPuzzleLevel() && !state_->IsLevelComplete() &&
        !state_->IsWatchingAgain() && state_->persistentStateLevelNum < LAST_SKIPPABLE_LEVEL + 1 &&
        !state_->nextLevel.empty()) {
        // The comparison lets level 89 through and stops level 90. An empty nextLevel also keeps
        // the button off, since SkipLevel() would have nowhere to go.
        skipLevelButton->object().SetActive(true);
    }
    GlobalState* g = GlobalState::instance;
    if (state_->allowAndroidBackButton && g && g->AndroidBackButtonPressed()) {
        // The frame ends after this, so the window's clock does not advance on a frame that
        // answers the back key.
        GoBack();
        return;
    }
    if (!levelCompleteWindowShown) return;
    timeSinceLevelCompleteWindowShown_ += runtime().time().deltaTime();
    if (timeSinceLevelCompleteWindowShown_ >= BUTTONS_DELAY && !starsShown_) {
        // Update() never clears this flag, so the timed end with its medal step runs once for this
        // screen, even when the window is opened again.
        starsShown_ = true;
        ShowCoinReward();
        StartMedalsAwardedWorkflow();
    }
}

// ---- navigation -------------------------------------------------------------------------

void PlainLevelScreen::GoBack() {
    // A minigame still being played gets the pause modal instead of being left; once its
    // completion window is up, back leaves directly.
    if (state_ && state_->SceneIsMinigame() && !levelCompleteWindowShown) {
        PauseGame(true);
        // DoGoBack() makes its own click, so this one belongs to the pause path alone and each
        // press clicks once.
        PlayUIClick();
        return;
    }
    DoGoBack();
}

void PlainLevelScreen::DoGoBack() {
    PlayUIClick();
    GlobalState::SetLoFrameRate();
    GlobalState* g = GlobalState::instance;
    std::string menu = state_ ? state_->associatedMenu : std::string();
    // The order matters: a minigame wins over a daily puzzle, and both win over the last menu
    // visited. The group's own menu is kept only when a global state exists, the player did not
    // come from the main menu, and the name is not empty.
    if (state_ && state_->SceneIsMinigame()) {
        menu = app::scenes::MINIGAME_MENU;
    } else if (state_ && state_->isDailyPuzzle) {
        menu = app::scenes::DAILY_PUZZLE_MENU;
    } else if (!g || g->WasLastMenuMainMenu() || menu.empty()) {
        menu = app::scenes::MAIN_MENU;
    }
    GlobalState::LoadScene(menu);
}

void PlainLevelScreen::SkipLevel() {
    PlayUIClick();
    GlobalState::SetLoFrameRate();
    if (state_ && !state_->nextLevel.empty()) GlobalState::LoadScene(state_->nextLevel);
}

void PlainLevelScreen::ReloadLevel() {
    PlayUIClick();
    ShowLevelCompleteWindow(false);
    // Taken before the load, while the placed pieces are still in the world to be remembered.
    RetrySnapshot::Take(world());
    GlobalState::LoadScene(runtime().scenes().activeSceneName());
}

void PlainLevelScreen::MoveToNextLevel() {
    PlayUIClick();
    GlobalState* g = GlobalState::instance;
    std::string next = state_ ? state_->nextLevel : std::string();
    // The showcase goes first and is handed the next level's name, even an empty one. Without a
    // showcase, an empty name leaves the window open and only the click is heard.
    if (g && g->CanShowShowcase()) {
        ShowLevelCompleteWindow(false);
        g->LoadShowcase(next);
    } else if (!next.empty()) {
        ShowLevelCompleteWindow(false);
        GlobalState::LoadScene(next);
    }
}

void PlainLevelScreen::WatchAgain() {
    PlayUIClick();
    if (state_) state_->WatchAgain();
}

void PlainLevelScreen::StopRunning() {
    PlayUIClick();
    // The screen changes nothing itself here; stopping is entirely the level state's work.
    if (state_) state_->StopRunning();
}

}  // namespace level
