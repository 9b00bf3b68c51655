/*
 * Builds the frame the hub screens are laid out in, and the picture of a single minigame. The
 * layout is a chain: the spacer hangs from the canvas's top edge, and the header and content area
 * both hang from the spacer's bottom edge. Giving the spacer a height therefore moves both of them
 * down together, while the backdrop, a child of the canvas, stays put.
 */
#include "minigames/hub/hub_scene_parts.h"

#include "app/application_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "minigames/hub/minigame_menu.h"
#include "presentation/ui_kit.h"
#include "themes/theme.h"

namespace minigames {

namespace kit = presentation::kit;
using themes::Theme;

namespace {
constexpr float BAR_HEIGHT = 250.0f;
}

engine::Object* BuildHubScreen(engine::World& world, const std::string& title,
                               engine::ui::RectTransform** topSpacer, engine::Object** bar) {
    app::AddApplicationObject(world);
    engine::Object* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag(engine::render::Camera::MAIN_CAMERA_TAG);
    cameraObject->AddComponent<engine::render::Camera>()->SetBackgroundColor(
        engine::render::Color::FromHex("#1c1410"));

    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(world, "Canvas", "UI.1");
    engine::Object* root = &canvas->object();
    engine::ui::Image* backdrop =
        kit::Picture(world, "Backdrop", root, {1440, 2560}, "Background.Menu", Theme::ATLAS_TRACK_OTHER);
    backdrop->rectTransform().Stretch();

    engine::ui::RectTransform* spacer = engine::ui::CreateUiObject(world, "TopSpacer", root, {1440, 0});
    spacer->Set({0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 0}, {0, 0});
    // Both out pointers are optional; a caller passes null for the one it does not need.
    if (topSpacer) *topSpacer = spacer;

    engine::ui::Image* header = kit::Panel(world, "NavBar", &spacer->object(), {1440, BAR_HEIGHT}, "UI.HeaderBar");
    header->rectTransform().Set({0, 0}, {1, 0}, {0.5f, 1.0f}, {0, 0}, {0, BAR_HEIGHT});
    kit::Text(world, "Title", &header->object(), {900, 180}, title, 96, kit::Look::Title, {0, 12});
    if (bar) *bar = &header->object();

    engine::ui::RectTransform* content = engine::ui::CreateUiObject(world, "Content", &spacer->object());
    // Starts one bar height under the spacer; with a spacer of zero height that leaves 2560 - 250
    // = 2310 units down to the bottom of the reference screen.
    content->Set({0, 0}, {1, 0}, {0.5f, 1.0f}, {0, -BAR_HEIGHT}, {0, 2560 - BAR_HEIGHT});
    return &content->object();
}

engine::Object* MinigameIcon(engine::World& world, engine::Object* parent, int miniGameNum,
                             float size, engine::Vec2 at) {
    // Minigames count from 1 and the table from 0, so 8 reads entry 7; the number is not checked
    // here and must be in range.
    const MinigameInfo& info = MINIGAMES[static_cast<std::size_t>(miniGameNum - 1)];
    engine::ui::Image* icon = kit::Picture(world, std::string("Icon.") + info.name, parent,
                                           {size, size}, info.icon, Theme::ATLAS_TRACK_COMPONENTS);
    icon->SetPreserveAspect(true);
    icon->rectTransform().SetAnchoredPosition(at);
    return &icon->object();
}

}  // namespace minigames
