// The controls screen: the fixed menu keys in a line, one row per level action (its name and
// a button showing its key and pad button), the prompt line and the reset button.
#include "menus/controls/controls_scene.h"

#include <string>

#include "app/scene_catalogue.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "menus/controls/controls_menu.h"
#include "menus/menu_frame.h"
#include "presentation/ui_kit.h"

namespace menus {

namespace kit = presentation::kit;

namespace {

constexpr float NAV_BAR_HEIGHT = 250.0f;
constexpr float ROW_HEIGHT = 220.0f;

}  // namespace

// Lays the screen out from the top of the content area downwards: the menu keys line, the panel of
// rows, the prompt and the reset button. ControlsMenu is added before the rows because their click
// handlers and captions are tied to it.
void BuildControlsScene(engine::World& world) {
    MenuFrameOptions options;
    options.navBarHeight = NAV_BAR_HEIGHT;
    options.previousMenuScene = app::scenes::SETTINGS_MENU;
    MenuFrame frame = BuildMenuFrame(world, options);
    AddBackButton(world, frame);
    AddBarTitle(world, frame, "Controls");
    auto* menu = frame.root->AddComponent<ControlsMenu>();
    engine::Object* content = &frame.contentSpacer->object();

    engine::ui::Label* menusLine = kit::Text(
        world, "MenuKeys", content, {1300, 200},
        "Menus: arrows or d-pad to move, Return or A to press, Escape or B to go back.", 56,
        kit::Look::OnColor, {}, engine::ui::TextAnchor::MiddleCenter, true);
    // The line takes 40 to 240 below the top, which leaves a gap of 40 above the panel at 280.
    kit::Place(menusLine->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -40}, {1300, 200});

    // The extra 80 is 60 above the first row and 20 below the last. Three actions, for example,
    // would give 3 * 220 + 80 = 740.
    const float panelHeight = ROW_HEIGHT * app::CONTROL_ACTION_COUNT + 80.0f;
    engine::ui::Image* panel = kit::Panel(world, "ControlsPanel", content, {1300, panelHeight}, "UI.Panel");
    kit::Place(panel->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -280}, {1300, panelHeight});
    kit::ButtonStyle style;
    style.sprite = "UI.Button.Wide";
    style.fontSize = 70;
    for (std::size_t i = 0; i < app::CONTROL_ACTION_COUNT; ++i) {
        auto action = static_cast<app::ControlAction>(i);
        std::string id(app::ControlBindings::ActionId(action));
        // The middle of row i, measured down from the panel's top: -170 for the first row, -390
        // for the second. Name and button share it and are placed by their vertical middle, so
        // they line up despite their different heights.
        float y = -60.0f - ROW_HEIGHT * static_cast<float>(i) - ROW_HEIGHT * 0.5f;
        engine::ui::Label* name =
            kit::Text(world, id + "Name", &panel->object(), {520, 150},
                      std::string(app::ControlBindings::ActionTitle(action)), 70, kit::Look::OnPanel,
                      {}, engine::ui::TextAnchor::MiddleLeft);
        // Names start 80 from the panel's left edge and end at 600; the buttons run from 640 to
        // 1240 of the 1300, so a wider name would soon reach its button.
        kit::Place(name->rectTransform(), {0, 1}, {0, 0.5f}, {80, y}, {520, 150});
        engine::ui::Button* bind = kit::MakeButton(world, "Bind" + id, &panel->object(), {600, 180},
                                                   "-", style, [menu, action] { menu->Listen(action); });
        kit::Place(*bind, {1, 1}, {1, 0.5f}, {-60, y}, {600, 180});
        // The button's own label serves as the caption that ControlsMenu rewrites; the "-" it was
        // made with is a placeholder until Refresh runs. The index must be the action's number, as
        // Refresh turns it back into an action.
        menu->bindingTexts[i] = bind->object().GetComponentInChildren<engine::ui::Label>();
    }

    menu->prompt = kit::Text(world, "Prompt", content, {1300, 200},
                             "Press a row to give it a new key or button.", 56,
                             kit::Look::OnColor, {}, engine::ui::TextAnchor::MiddleCenter, true);
    // The panel ends at 280 + panelHeight, so the prompt begins 40 below it and moves down when
    // actions are added.
    kit::Place(menu->prompt->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -320 - panelHeight},
               {1300, 200});

    engine::ui::Button* reset = kit::MakeButton(world, "ResetControls", content, {900, 190},
                                                "Reset to defaults", style,
                                                [menu] { menu->ResetToDefaults(); });
    // The prompt is 200 high and ends at 520 + panelHeight, which leaves another gap of 40.
    kit::Place(*reset, {0.5f, 1}, {0.5f, 1}, {0, -560 - panelHeight}, {900, 190});
}

}  // namespace menus
