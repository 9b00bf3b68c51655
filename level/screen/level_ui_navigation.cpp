// Where the level screen's buttons lead: the run and replay buttons, the next level, back to
// a menu, the minigame token workflow's next scene, the daily puzzles before and after, and
// the theme manager.
#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "level/rules/daily_puzzle_links.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "level/screen/level_ui.h"
#include "level/rules/retry_snapshot.h"

namespace level {

using app::GlobalState;

void LevelUI::StopRunning() {
    PlayUIClick();
    if (state_) state_->StopRunning();
}

void LevelUI::WatchAgain() {
    PlayUIClick();
    if (state_) state_->WatchAgain();
}

void LevelUI::ReloadLevel() {
    ShowLevelCompleteWindow(false);
    // The placed pieces come back in the fresh load; boards and minigames start over.
    if (state_ && state_->SceneIsPuzzleLevel()) RetrySnapshot::Take(world());
    RestartLevel();
}

void LevelUI::RestartLevel() {
    PlayUIClick();
    GlobalState::LoadScene(runtime().scenes().activeSceneName());
}

void LevelUI::SkipLevel() {
    PlayUIClick();
    GlobalState::SetLoFrameRate();
    if (state_ && !state_->nextLevel.empty()) GlobalState::LoadScene(state_->nextLevel);
}

void LevelUI::MoveToNextLevel() {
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

void LevelUI::GoBack() {
    if (state_ && state_->SceneIsMinigame() && !levelCompleteWindowShown_) {
        PauseGame(true);
        PlayUIClick();
        return;
    }
    DoGoBack();
}

void LevelUI::DoGoBack() {
    GlobalState* g = GlobalState::instance;
    if (state_ && state_->SceneIsMinigame() && g && g->IsMinigameTokenWorkflowActive()) {
        // A minigame bought with a token returns to where the token was spent.
        ContinueAfterMinigameTokenWorkflow();
        return;
    }
    GlobalState::SetLoFrameRate();
    PlayUIClick();
    std::string menu = state_ ? state_->associatedMenu : std::string();
    if (state_ && state_->SceneIsMinigame()) {
        menu = app::scenes::MINIGAME_MENU;
    } else if (state_ && state_->SceneIsDailyPuzzle()) {
        menu = app::scenes::DAILY_PUZZLE_MENU;
    } else if (!g || g->WasLastMenuMainMenu() || menu.empty()) {
        menu = app::scenes::MAIN_MENU;
    }
    GlobalState::LoadScene(menu);
}

void LevelUI::ContinueAfterMinigameTokenWorkflow() {
    GlobalState::SetLoFrameRate();
    PlayUIClick();
    GlobalState* g = GlobalState::instance;
    std::string next = g ? g->GetNextSceneAfterMinigameTokenWorkflow() : std::string();
    if (next.empty()) next = app::scenes::MINIGAME_MENU;
    if (g) g->ClearMinigameTokenWorkflow();
    LoadSceneOrShowcase(next, state_ && state_->IsLevelComplete());
}

void LevelUI::GoToDailyPuzzle(bool next, bool related) {
    GlobalState* g = GlobalState::instance;
    const DailyPuzzleLinks& links = DailyPuzzleLinks::Of(runtime());
    std::uint16_t current = g ? g->GetDailyPuzzleIndex() : DailyPuzzleLinks::NO_PUZZLE;
    std::uint16_t index = links.Step(current, next, related);
    std::string scene = links.SceneFor(index);
    if (scene.empty()) {
        scene = app::scenes::DAILY_PUZZLE_MENU;
    } else if (g) {
        g->SetDailyPuzzleIndex(index);
    }
    GlobalState::SetLoFrameRate();
    PlayUIClick();
    LoadSceneOrShowcase(scene, state_ && state_->WasDailyPuzzleCompleted());
}

void LevelUI::LoadSceneOrShowcase(const std::string& scene, bool showcaseAllowed) {
    GlobalState* g = GlobalState::instance;
    if (showcaseAllowed && g && g->CanShowShowcase()) {
        g->LoadShowcase(scene);
    } else {
        GlobalState::LoadScene(scene);
    }
}

void LevelUI::ShowThemeManager() {
    PlayUIClick();
    GlobalState* g = GlobalState::instance;
    // Without its window, asking for it would only shut the back key (and, in a minigame,
    // leave the game paused) for good.
    if (!g || !g->themeManagerPrefab || g->IsThemeManagerDisplaying()) return;
    g->ShowThemeManager(this);
    if (!g->IsThemeManagerDisplaying()) return;  // its template built nothing
    // A minigame stands still behind the window; the player resumes it afterwards.
    if (state_ && state_->SceneIsMinigame() && !levelCompleteWindowShown_) PauseGame(false);
}

void LevelUI::OnThemeManagerDestroyed() {
    UpdateNumCoins();
    GlobalState* g = GlobalState::instance;
    UpdateMinigameNewCoinTotal(g ? g->GetRuns() : 0);
    // The closing window gives the back key back; a medal award that came up under it keeps
    // it shut until its coin bonus has been shown.
    if (g && medalAwardInProgress_) g->EnableRespondingToAndroidBackButton(false);
}

}  // namespace level
