/*
 * Polls the controller each Update to decide whether the button shows, and sends both a press on
 * it and the launch key through Clicked.
 */
#include "minigames/breakout/minigame_003_drop_button.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "level/rules/level_state.h"
#include "minigames/breakout/mini_game_003_controller.h"
#include "minigames/hub/minigame_input.h"

namespace minigames::breakout {

void Minigame003DropButton::ShowButton(bool show) {
    if (container && container->activeSelf() != show) container->SetActive(show);
}

void Minigame003DropButton::Update() {
    level::LevelState* state = level::LevelState::Of(runtime());
    bool show = controller && controller->GetBallsInPlay() == 0 && controller->GetBallsRemaining() > 0 &&
                state && !state->IsLevelComplete();
    ShowButton(show);
    app::GlobalState* g = app::GlobalState::instance;
    bool paused = g && g->IsGameCurrentlyPaused();
    // Tied to show, so the key does nothing while the button would be hidden.
    if (show && !paused && MinigameInput::LaunchPressed(runtime())) Clicked();
}

void Minigame003DropButton::Clicked() {
    if (controller) controller->PutBallInPlay();
    // Hidden without waiting for Update, which brings it back if no marble was made.
    ShowButton(false);
}

}  // namespace minigames::breakout
