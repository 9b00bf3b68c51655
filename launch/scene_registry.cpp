/*
 * Gives the runtime's scene manager a builder for each scene name, so that a later load by name
 * can find it. Fixed scenes come first, some from inline lambdas and the rest from builders in the
 * menu, minigame, daily and demo code; scenes made from level files come last. The configuration
 * must already be provided to the runtime, since the content folder is looked up at the start.
 * Level data comes from the caller when it has been read ahead, and otherwise is read here before
 * the level scenes are registered.
 */
#include "launch/scene_registry.h"

#include "app/application_object.h"

#include "app/app_config.h"
#include "app/global_state.h"
#include "app/scene_music.h"
#include "audio/music_manager.h"
#include "demo/physics_demo_look.h"
#include "demo/physics_demo_scene.h"
#include "app/app_config.h"
#include "audio/sound_effects_manager.h"
#include "showcase/showcase.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "menus/coming_soon_scene.h"
#include "menus/menu_scenes.h"
#include "menus/showcases/showcase_scenes.h"
#include "menus/daily_calendar/daily_puzzle_scene.h"
#include "level/file/level_scene_builder.h"
#include "minigames/minigame_scenes.h"
#include "daily/scenes/hop_scene.h"
#include "daily/scenes/stacker_scene.h"

namespace launch {

// The composition root speaks the application core's names throughout.
using namespace app;

void RegisterScenes(engine::Runtime& runtime, std::optional<level::LevelFilesRead> levels) {
    engine::SceneManager& scenes = runtime.scenes();
    const std::filesystem::path content = AppConfig::Of(runtime).contentFolder;
    scenes.Register(demo::PHYSICS_DEMO_SCENE, [](engine::World& world) {
        AddApplicationObject(world);
        demo::BuildPhysicsDemo(world);
        demo::DressPhysicsDemo(world);
        world.CreateObject("Music")->AddComponent<SceneMusic>()->song = audio::MusicManager::SONG_MENU;
    });
    scenes.Register(COMING_SOON_SCENE, menus::BuildComingSoonScene);
    scenes.Register(showcase::SHOWCASE_SCENE, [](engine::World& world) {
        AddApplicationObject(world);
        showcase::ShowcaseOptions options;
        // Looked up from the world's own runtime when the scene is built, so the builder keeps no
        // reference to this function's locals, which are gone by then.
        options.contentFolder = AppConfig::Of(world.runtime()).contentFolder;
        options.onClickSound = [] {
            // The global state is fetched anew at each click and not captured; while it or its
            // sound manager is absent, the click is silent.
            if (GlobalState* g = GlobalState::instance; g && g->soundEffectsManager) g->soundEffectsManager->PlayUIClick();
        };
        showcase::BuildShowcase(world, options);
    });
    menus::RegisterMenuScenes(scenes);
    menus::RegisterShowcaseScenes(scenes);
    minigames::RegisterMinigameScenes(scenes);
    scenes.Register(app::scenes::PEG_JUMP_DAILY_PUZZLE, daily::BuildDailyHopScene);
    scenes.Register(app::scenes::STACKER_DAILY_PUZZLE, daily::BuildDailyStackerScene);
    scenes.Register("MiniGame.006", daily::BuildPegJumpMinigameScene);
    scenes.Register("MiniGame.007", daily::BuildStackerMinigameScene);
    scenes.Register(app::scenes::DAILY_PUZZLE_MENU, menus::BuildDailyPuzzleScene);
    // Every level file's scene ("Level.001", "TwoCup.001", ...); unbuilt levels keep the
    // coming-soon scene.
    if (!levels) levels = level::ReadLevelFiles(content / "levels");
    // The optional holds a value on both paths by now, so it can be dereferenced; it is this
    // function's own copy, so its contents can be moved out.
    level::RegisterLevelScenes(scenes, std::move(*levels), menus::BuildRefusedLevelScene);
}

}  // namespace launch
