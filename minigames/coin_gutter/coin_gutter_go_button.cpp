/*
 * Starts the run on a click and, on each update, matches the button's visibility to the level
 * state and the marbles left, so the two checks must agree on when a run may start.
 */
#include "minigames/coin_gutter/coin_gutter_go_button.h"

#include "engine/core/object.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "minigames/coin_gutter/mini_game_001_controller.h"

namespace minigames::coin_gutter {

void CoinGutterGoButton::Clicked() {
    level::LevelState* state = level::LevelState::Of(runtime());
    if (!state || state->IsRunning() || state->IsLevelComplete()) return;
    level::PlayUIClick();
    state->Run();
}

void CoinGutterGoButton::Update() {
    level::LevelState* state = level::LevelState::Of(runtime());
    bool show = state && !state->IsRunning() && !state->IsLevelComplete() && controller &&
                controller->GetBallsRemaining() >= 0;
    // SetActive is called just on a change; the component sits on another object than `container`.
    if (container && container->activeSelf() != show) container->SetActive(show);
}

}  // namespace minigames::coin_gutter
