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
    if (!levelComplete) return;
    if (auto* slide = levelComplete->GetComponent<engine::anim::Animator>())
        slide->SetBool("display", show);
    CancelInvokes();
    if (!show || !state_) return;
    state_->UpdateNumStars();
    // The stars earned appear one after another; the others stay empty.
    int earned = state_->GetStarsCollected();
    for (int i = 0; i < 3; ++i) {
        if (stars[i]) stars[i]->SetActive(false);
        if (i < earned) Invoke(0.45f + 0.35f * static_cast<float>(i), [this, i] { ShowStar(i); });
    }
    if (starCaption) {
        starCaption->SetText(state_->IsMinimumPiecesUsed() ? "Fewest pieces used!"
                                                           : "Fewer pieces can be used.");
    }
    if (replayLevelButton) replayLevelButton->object().SetActive(!state_->IsMinimumPiecesUsed());
}

void PlainLevelScreen::ShowStar(int index) {
    if (!stars[index]) return;
    stars[index]->SetActive(true);
    PlaySoundEffect("starAppear", 0.4f, 1.0f, 0.0f);
}

// ---- navigation -------------------------------------------------------------------------

void PlainLevelScreen::GoBack() {
    PlayUIClick();
    GlobalState::SetLoFrameRate();
    GlobalState* g = GlobalState::instance;
    std::string menu = state_ ? state_->associatedMenu : std::string();
    if (!g || g->WasLastMenuMainMenu() || menu.empty()) menu = app::scenes::MAIN_MENU;
    GlobalState::LoadScene(menu);
}

void PlainLevelScreen::ReloadLevel() {
    PlayUIClick();
    ShowLevelCompleteWindow(false);
    RetrySnapshot::Take(world());
    GlobalState::LoadScene(runtime().scenes().activeSceneName());
}

void PlainLevelScreen::MoveToNextLevel() {
    PlayUIClick();
    GlobalState* g = GlobalState::instance;
    std::string next = state_ ? state_->nextLevel : std::string();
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
    if (state_) state_->StopRunning();
}

}  // namespace level
