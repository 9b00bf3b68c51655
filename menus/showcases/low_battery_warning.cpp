/*
 * Shows a modal notice about a low battery and takes it down again. The builder puts the component
 * on the canvas's root object, so destroying that object removes the whole window. The component
 * checks the battery on every update, and both that check and the OK button end in OnDestroy,
 * which reports to the application object.
 */
#include "menus/showcases/low_battery_warning.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_factory.h"
#include "presentation/sound_calls.h"
#include "presentation/ui_kit.h"

namespace menus {

namespace kit = presentation::kit;

void LowBatteryWarning::Start() {
    // The main camera is looked up when the window starts, not while it is being built.
    if (canvas) canvas->SetWorldCamera(engine::render::Camera::Main(world()));
}

void LowBatteryWarning::Update() {
    app::GlobalState* g = app::GlobalState::instance;
    // Without an application object the battery state cannot be read, so the window goes then too.
    if (!g || !g->IsBatteryLow() || g->IsBatteryCharging()) object().Destroy();
}

void LowBatteryWarning::CloseWindow() {
    object().Destroy();
    presentation::PlayUIClick();
}

void LowBatteryWarning::OnDestroy() {
    if (app::GlobalState* g = app::GlobalState::instance) g->LowBatteryWarningWindowDestroyed();
}

engine::Object* BuildLowBatteryWarning(engine::World& world) {
    // Order 20 on the Modals layer puts it over the theme showcase's windows, which use 10 there.
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(world, "LowBatteryWarning", "Modals", 20);
    engine::Object* root = &canvas->object();
    engine::ui::Image* window = kit::Modal(world, "Shade", root, {1100, 820});
    engine::Object* w = &window->object();
    kit::Text(world, "Title", w, {960, 170}, "Battery low", 96, kit::Look::Title, {0, 250});
    kit::Text(world, "Text", w, {900, 260},
              "Your battery is running low. Plug in the charger to keep your machines rolling.", 58,
              kit::Look::OnPanel, {0, 20}, engine::ui::TextAnchor::MiddleCenter, true);
    auto* warning = root->AddComponent<LowBatteryWarning>();
    warning->canvas = canvas;
    kit::ButtonStyle style;
    style.sprite = "UI.Button.Medium";
    style.hasDisabled = false;
    style.fontSize = 68;
    kit::WindowButton(world, "OK", w, {0, -270}, "OK", style, [warning] { warning->CloseWindow(); });
    return root;
}

}  // namespace menus
