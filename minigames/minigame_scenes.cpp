#include "minigames/minigame_scenes.h"

#include "app/scene_catalogue.h"
#include "engine/core/scene_manager.h"
#include "minigames/breakout/breakout_scene.h"
#include "minigames/card_match/card_match_scene.h"
#include "minigames/coin_gutter/coin_gutter_scene.h"
#include "minigames/hub/hub_scenes.h"
#include "minigames/hub/minigame_frame.h"
#include "minigames/marble_strike/marble_strike_scene.h"
#include "minigames/maze_chase/maze_scene.h"
#include "minigames/pinball/pinball_scene.h"

namespace minigames {

void RegisterMinigameScenes(engine::SceneManager& scenes) {
    scenes.Register(app::scenes::MINIGAME_MENU, BuildMinigameMenuScene);
    scenes.Register(app::scenes::MINIGAME_TOKEN_SPIN, BuildTokenSpinScene);
    scenes.Register("MiniGame.001", [](engine::World& world) { coin_gutter::BuildCoinGutterScene(world); });
    scenes.Register("MiniGame.002", [](engine::World& world) { marble_strike::BuildMarbleStrikeScene(world); });
    scenes.Register("MiniGame.003", [](engine::World& world) { breakout::BuildBreakoutScene(world); });
    scenes.Register("MiniGame.004", [](engine::World& world) { maze_chase::BuildMazeScene(world); });
    scenes.Register("MiniGame.005", [](engine::World& world) { card_match::BuildCardMatchScene(world); });
    scenes.Register("MiniGame.008", [](engine::World& world) { pinball::BuildPinballScene(world); });
}

}  // namespace minigames
