// The modals of the plain level screen: the pause modal of minigames and the minigame token
// modal after a first completion.
#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "level/level_sounds.h"
#include "level/level_state.h"
#include "level/plain_level_screen.h"
#include "save/persistent_state_saver_v1.h"

namespace level {

using app::GlobalState;

namespace {
void ShowButton(engine::ui::Button* button, bool shown) {
    if (button) button->object().SetActive(shown);
}
}  // namespace

void PlainLevelScreen::PauseGame(bool allowQuit) {
    if (quitMinigameModal) quitMinigameModal->SetActive(true);
    if (quitMinigameModalText) quitMinigameModalText->SetText(allowQuit ? "Quit Minigame?" : "Paused");
    ShowButton(quitMinigameModalQuitButton, allowQuit);
    ShowButton(quitMinigameModalPlayButton, allowQuit);
    ShowButton(quitMinigameModalResumeButton, !allowQuit);
    if (GlobalState* g = GlobalState::instance) g->SetGamePaused(true);
}

void PlainLevelScreen::ResumeMinigame() {
    if (GlobalState* g = GlobalState::instance) g->SetGamePaused(false);
    if (quitMinigameModal) quitMinigameModal->SetActive(false);
    PlayUIClick();
}

void PlainLevelScreen::QuitMinigame() {
    if (GlobalState* g = GlobalState::instance) g->SetGamePaused(false);
    DoGoBack();
}

void PlainLevelScreen::ShowMinigameTokenAwardedModal() {
    // Offered once: the reward step runs twice and must not bring back a modal the player
    // has already closed.
    if (!state_ || state_->SceneIsMinigame() || tokenModalOffered_) return;
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    bool solved = !state_->isDailyPuzzle || state_->WasDailyPuzzleCompleted();
    if (solved && !state_->WasLevelAlreadyCompletedAtStart() &&
        g->GetPersistentState().GetNumMinigameTokens() >= 1 && minigameTokenAwardedModal) {
        tokenModalOffered_ = true;
        minigameTokenAwardedModal->SetActive(true);
    }
}

void PlainLevelScreen::CloseMinigameTokenAwardedModal() {
    PlayUIClick();
    HideMinigameTokenModals();
}

void PlainLevelScreen::HideMinigameTokenModals() {
    LevelScreenRecorder::HideMinigameTokenModals();
    if (minigameTokenAwardedModal) minigameTokenAwardedModal->SetActive(false);
}

}  // namespace level
