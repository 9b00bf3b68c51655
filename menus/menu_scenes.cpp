/*
 * Hands the scene manager a name and a builder function for the main, level-group, settings and
 * controls screens; the builders are passed on as functions, not called here.
 */
#include "menus/menu_scenes.h"

#include "menus/controls/controls_menu.h"
#include "menus/controls/controls_scene.h"

#include "app/scene_catalogue.h"
#include "engine/core/scene_manager.h"

namespace menus {

void RegisterMenuScenes(engine::SceneManager& scenes) {
    scenes.Register(app::scenes::MAIN_MENU, BuildMainMenuScene);
    scenes.Register(app::scenes::TWO_CUP_MENU, BuildTwoCupMenuScene);
    scenes.Register(app::scenes::JEWEL_COLLECT_MENU, BuildJewelCollectMenuScene);
    scenes.Register(app::scenes::SETTINGS_MENU, BuildSettingsScene);
    scenes.Register(CONTROLS_MENU, BuildControlsScene);
}

}  // namespace menus
