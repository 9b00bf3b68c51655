/*
 * Presents the end of a level on two tracks. Opening the window starts the first star, and the end
 * of each star's animation starts the next one earned or, after the last, the reward buttons.
 * Meanwhile Update counts the time since opening and brings up the buttons for the kind of scene
 * after a delay, wherever the stars have got to. starsShown_ records that this timed step has run,
 * so a reopened window does not repeat it. AttachTo must come first, since Update and the star
 * steps do nothing without the level state.
 */
#include "level/screen/level_ui.h"

#include "app/global_state.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "level/screen/piece_touches.h"
#include "level/screen/pointer.h"
#include "level/screen/selector.h"

namespace level {

using app::GlobalState;

namespace {

void SetDisplay(engine::Object* window, bool show) {
    // An inactive window is passed over, which lets callers address the windows of all scene kinds
    // and reach just the one switched on.
    if (!window || !window->activeSelf()) return;
    if (auto* animator = window->GetComponent<engine::anim::Animator>())
        animator->SetBool("display", show);
}

void Show(engine::ui::Button* button) {
    if (button) button->object().SetActive(true);
}

void SetActive(engine::Object* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// The canvas pointers are copied as they stand, so they must be set before this call.
void LevelUI::AttachTo(LevelState& state) {
    state_ = &state;
    state.levelUI = this;
    state.levelUICanvas = canvas;
    state.selectorCanvas = selectorCanvas;
    state.modalsCanvas = modalsCanvas;
}

void LevelUI::DeselectPiece() {
    if (selector) selector->DeselectObject();
}

void LevelUI::ShowPointer(bool shown) {
    if (pointer) pointer->object().SetActive(shown);
}

bool LevelUI::IsCarryingPiece() const {
    // A piece that is pressed but has not moved yet does not count as carried. Without
    // pieceTouches, every drag by the selector counts.
    bool pickedUpOnly = pieceTouches && pieceTouches->IsDraggingPiece() &&
                        !pieceTouches->HasDraggingPieceStartedMoving();
    return selector && selector->IsDragging() && !pickedUpOnly;
}

void LevelUI::Start() {
    LayOutHeaderForScene();
}

void LevelUI::SetScreenShown(bool shown) {
    // Switches the main canvas; selectorCanvas and modalsCanvas are not addressed here.
    if (canvas) canvas->object().SetActive(shown);
}

// ---- the windows the level state opens and swaps ----------------------------------------

void LevelUI::ShowLevelCompleteWindow(bool show) {
    // The timer restarts on closing as well as opening, but starsShown_ keeps its value, so
    // watching again does not replay the stars.
    timeSinceLevelCompleteWindowShown_ = 0.0f;
    levelCompleteWindowShown_ = show;
    if (levelComplete && levelComplete->activeSelf()) {
        SetDisplay(levelComplete, show);
        if (show && state_) {
            if (!starsShown_) {
                // The first star appears as it is switched on; the others wait, hidden, for
                // the star before them to finish.
                SetActive(completedStar, true);
                if (state_->IsOneRunUsed()) SetActive(firstRunStar, true);
                bool fewest = state_->IsMinimumPiecesUsed();
                if (fewest) SetActive(fewestPiecesStar, true);
                SetActive(fewestPiecesUsedText, fewest);
                SetActive(fewerPiecesCanBeUsedText, !fewest);
            }
            state_->UpdateNumStars();
        }
    }
    // These run for every scene kind; SetDisplay ignores a window that is missing or inactive, so
    // the scene's kind need not be tested.
    SetDisplay(minigameComplete, show);
    SetDisplay(dailyPuzzleCompleteWindow, show);
}

void LevelUI::SetLevelCompleteWindowActive(bool active) {
    SetActive(levelComplete, active);
}
void LevelUI::SetMinigameCompleteWindowActive(bool active) {
    SetActive(minigameComplete, active);
}
void LevelUI::SetDailyPuzzleCompleteWindowActive(bool active) {
    SetActive(dailyPuzzleCompleteWindow, active);
}

void LevelUI::SetCoinsEarnedText(const std::string& text) {
    if (coinsEarnedText) coinsEarnedText->SetText(text);
}

void LevelUI::UpdateMinigameNewCoinTotal(std::uint32_t value) {
    if (minigameCoinNewTotal)
        minigameCoinNewTotal->SetText("x " + GlobalState::FormatNumber(value));
}

void LevelUI::ShowMinigameMessage(int messageNumber) {
    // Any number other than 4 selects minigameMsg3, and the message not chosen is not hidden.
    SetActive(messageNumber == 4 ? minigameMsg4 : minigameMsg3, true);
}

void LevelUI::ShowDailyPuzzleTitle(bool completed) {
    SetActive(completed ? dailyPuzzleTitleComplete : dailyPuzzleTitleIncomplete, true);
}

// ---- the star sequence and the timed end of the window ----------------------------------

void LevelUI::Display(engine::Object* star) {
    if (!star) return;
    if (auto* animator = star->GetComponent<engine::anim::Animator>())
        animator->SetBool("display", true);
}

void LevelUI::StarAppearAnimationComplete(int starNumber) {
    if (!state_) return;
    // Stars that were not earned are skipped. With both extras the order is 1, firstRunStar, 2,
    // fewestPiecesStar, 3, reward; with firstRunStar alone, the end of star 2 leads to the reward;
    // with neither, the end of star 1 does.
    switch (starNumber) {
        case 1:
            if (state_->IsOneRunUsed()) {
                Display(firstRunStar);
            } else if (state_->IsMinimumPiecesUsed()) {
                Display(fewestPiecesStar);
            } else {
                ShowCoinReward();
            }
            state_->UpdateNumStars();
            break;
        case 2:
            if (state_->IsMinimumPiecesUsed()) {
                Display(fewestPiecesStar);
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

void LevelUI::LevelCompleteAnimationCompleted() {
    GlobalState::SetLoFrameRate();
}

void LevelUI::ShowCoinReward() {
    Show(watchAgainButton);
    // When the fewest pieces were used, the replay button is left as it is, not switched off.
    if (!(state_ && state_->IsMinimumPiecesUsed())) Show(replayLevelButton);
    Show(nextLevelButton);
    PlaySoundEffect("pop", 1.0f, 1.0f, 0.0f);
    ShowMinigameTokenAwardedModal();
}

// Uses state_ without a test, so it may run only once the level state is attached; Update checks
// that before calling.
void LevelUI::ShowEndOfWindow() {
    if (state_->SceneIsMinigame()) {
        GlobalState* g = GlobalState::instance;
        // During the token workflow the continue button takes the place of both go back and keep
        // playing.
        if (g && g->IsMinigameTokenWorkflowActive()) {
            Show(continueAfterMinigameTokenButton);
        } else {
            Show(goBackButton);
            Show(keepPlayingButton);
        }
        StartMedalsAwardedWorkflow();
    } else if (state_->SceneIsDailyPuzzle()) {
        Show(dailyPuzzleGoBackButton);
        Show(dailyPuzzlePreviousRelatedButton);
        Show(dailyPuzzleNextButton);
        Show(dailyPuzzleNextRelatedButton);
        // A solved daily puzzle gets no retry button.
        if (!state_->WasDailyPuzzleCompleted()) Show(dailyPuzzleRetryButton);
        ShowMinigameTokenAwardedModal();
    } else {
        ShowCoinReward();
        StartMedalsAwardedWorkflow();
    }
}

void LevelUI::Update() {
    if (!state_) return;
    UpdateSkipLevelButton();
    GlobalState* g = GlobalState::instance;
    if (state_->allowAndroidBackButton && g && g->AndroidBackButtonPressed()) {
        GoBack();
        // Leaving here keeps the window's timer and the theme button from being updated in the
        // frame that answers the back button.
        return;
    }
    if (levelCompleteWindowShown_) {
        timeSinceLevelCompleteWindowShown_ += runtime().time().deltaTime();
        bool unsolvedDaily = state_->SceneIsDailyPuzzle() && !state_->WasDailyPuzzleCompleted();
        // An unsolved daily puzzle waits 0.5 seconds, every other window 2.
        float delay = unsolvedDaily ? UNSOLVED_DAILY_PUZZLE_BUTTONS_DELAY : BUTTONS_DELAY;
        if (timeSinceLevelCompleteWindowShown_ >= delay && !starsShown_) {
            // Set before the buttons are shown and not cleared here, so this step runs once
            // however often the window is reopened.
            starsShown_ = true;
            ShowEndOfWindow();
        }
    }
    UpdateThemeButton();
}

}  // namespace level
