/*
 * Runs the screen where the player picks a minigame or spends a token. Start prepares the unlocked
 * states, the token label, the music and the medals; after that LoadMiniGame and UseMinigameToken
 * each end either in a scene load or in the refusal sound. The application object is looked up
 * afresh in each method and may be null, which counts as no tokens, no medals and nothing
 * playable. MiniGameHiScore is independent of the menu and reads one stored score when it starts.
 */
#include "minigames/hub/minigame_menu.h"

#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "level/parts/level_sounds.h"
#include "presentation/medal_display.h"
#include "presentation/sound_calls.h"

namespace minigames {

using app::GlobalState;

namespace {

// The refusal sound: the theme's "matchReset" at 0.8.
void PlayRefusal() {
    level::PlaySoundEffect("matchReset", 0.8f, 1.0f, 0.0f);
}

}  // namespace

void MinigameMenu::Start() {
    GlobalState* g = GlobalState::instance;
    // The array has nine entries so that a minigame's number is its index; entry 0 belongs to no
    // minigame and keeps whatever the store held.
    if (g) minigameUnlockedStates_ = g->GetPersistentState().GetMinigameUnlockedStates();
    // Every minigame is open from the start, whatever the store remembers.
    for (int n = 1; n <= 8; ++n) minigameUnlockedStates_[static_cast<std::size_t>(n)] = true;
    std::uint32_t tokens = g ? g->GetPersistentState().GetNumMinigameTokens() : 0;
    if (numMinigameTokens) numMinigameTokens->SetText("x " + GlobalState::FormatNumber(tokens));
    presentation::PlayMenuMusic();
    if (g) g->SetScreenWaitingForUserInput();
    ShowMedals();
}

void MinigameMenu::ShowMedals() {
    GlobalState* g = GlobalState::instance;
    // Bounded by the list as well as by 8, so a menu configured with fewer medals is fine, and
    // null entries are skipped.
    for (std::size_t i = 0; i < 8 && i < minigameMedals.size(); ++i) {
        if (minigameMedals[i] && g)
            minigameMedals[i]->ShowMedal(g->GetMinigameMedal(static_cast<int>(i) + 1));
    }
}

bool MinigameMenu::CanPlayMinigame(int miniGameNum) const {
    // The range test has to come first, as it keeps a number such as 0 or 9 from being looked up
    // in the array.
    return miniGameNum >= 1 && miniGameNum <= 8 &&
           minigameUnlockedStates_[static_cast<std::size_t>(miniGameNum)];
}

void MinigameMenu::LoadMiniGame(int miniGameNum) {
    GlobalState* g = GlobalState::instance;
    if (!CanPlayMinigame(miniGameNum) || !g) {
        PlayRefusal();
        return;
    }
    presentation::PlayUIClick();
    GlobalState::LoadScene(g->GetMiniGameNameFromMiniGameNum(miniGameNum));
}

void MinigameMenu::UseMinigameToken() {
    GlobalState* g = GlobalState::instance;
    if (g && g->GetPersistentState().GetNumMinigameTokens() >= 1) {
        presentation::PlayUIClick();
        if (useTokenButton) useTokenButton->SetActive(false);
        g->ActivateMinigameTokenWorkflow(app::scenes::MINIGAME_MENU);
        g->SetMinigameTokenUsedFromLevel(-1);
        GlobalState::LoadScene(app::scenes::MINIGAME_TOKEN_SPIN);
        return;
    }
    if (tokenRequiredModal) {
        // Switching the window off first makes a window that is already open go through activation
        // again; SetActive(true) alone would leave it unchanged.
        tokenRequiredModal->SetActive(false);
        tokenRequiredModal->SetActive(true);
    }
    PlayRefusal();
}

std::string MiniGameHiScore::HiScoreText(std::uint32_t score) {
    return "Hi Score: " + GlobalState::FormatNumber(score);
}

void MiniGameHiScore::ShowHiScoreConditionally() {
    GlobalState* g = GlobalState::instance;
    // A score of 0 stands for never scored, so a missing application object hides the label just
    // as an unplayed minigame does.
    std::uint32_t score = g ? g->GetPersistentState().GetMinigameHiScore(miniGameNum) : 0;
    if (!text) return;
    text->object().SetActive(score != 0);
    if (score != 0) text->SetText(HiScoreText(score));
}

}  // namespace minigames
