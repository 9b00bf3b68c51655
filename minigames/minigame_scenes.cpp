/*
 * Fills the scene manager with a builder for each minigame scene, keyed by scene name. The games
 * go through Steered, which wraps a builder so that a KeyFocusOff object is added once the scene
 * stands. The menu and the token spin are registered bare, so nothing here turns the key focus off
 * in them.
 */
#include "minigames/minigame_scenes.h"

#include "app/scene_catalogue.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/ui/focus/key_focus_off.h"
#include "level/screen/level_ui.h"
#include "minigames/breakout/breakout_scene.h"
#include "minigames/card_match/card_match_scene.h"
#include "minigames/coin_gutter/coin_gutter_scene.h"
#include "minigames/hub/hub_scenes.h"
#include "minigames/hub/minigame_frame.h"
#include "minigames/marble_strike/marble_strike_scene.h"
#include "minigames/maze_chase/maze_scene.h"
#include "minigames/pinball/pinball_scene.h"

namespace minigames {

namespace {

// The arrows and Space steer and launch in these games, so the menu focus stays out of them
// except over the pause modal and the windows at the end.
template <class Build>
auto Steered(Build build) {
    // The builder is captured by value, so the returned callable can outlive this call. It has to
    // run first, because the lookup below can only find a LevelUI that the scene has already made.
    return [build](engine::World& world) {
        build(world);
        auto* off = world.CreateObject("Keys Steer")->AddComponent<engine::ui::KeyFocusOff>();
        // A scene with no LevelUI still gets its KeyFocusOff, only without windows added to it.
        if (auto* screen = world.FindObjectOfType<level::LevelUI>(true)) {
            for (engine::Object* window : {screen->quitMinigameModal, screen->minigameComplete,
                                           screen->minigameTokenAwardedModal})
                off->AddWindow(window);
        }
    };
}

}  // namespace

void RegisterMinigameScenes(engine::SceneManager& scenes) {
    scenes.Register(app::scenes::MINIGAME_MENU, BuildMinigameMenuScene);
    scenes.Register(app::scenes::MINIGAME_TOKEN_SPIN, BuildTokenSpinScene);
    scenes.Register("MiniGame.001", Steered([](engine::World& world) { coin_gutter::BuildCoinGutterScene(world); }));
    scenes.Register("MiniGame.002", Steered([](engine::World& world) { marble_strike::BuildMarbleStrikeScene(world); }));
    scenes.Register("MiniGame.003", Steered([](engine::World& world) { breakout::BuildBreakoutScene(world); }));
    scenes.Register("MiniGame.004", Steered([](engine::World& world) { maze_chase::BuildMazeScene(world); }));
    scenes.Register("MiniGame.005", Steered([](engine::World& world) { card_match::BuildCardMatchScene(world); }));
    scenes.Register("MiniGame.008", Steered([](engine::World& world) { pinball::BuildPinballScene(world); }));
}

}  // namespace minigames
