/*
 * Assembles the showcase scene in one pass, from the controller and camera through the backdrop
 * and machine to the UI canvas. The controller comes first and loads its atlas at once, because
 * the later steps ask it for sprites while they build. RegisterShowcase hands this builder to the
 * scene manager, which runs it with the options captured at registration.
 */
#include "showcase/showcase.h"

#include "app/constants.h"
#include "engine/platform/content_folder.h"

#include <cstdlib>

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"
#include "showcase/showcase_controller.h"
#include "showcase/showcase_parts.h"

namespace showcase {

namespace {

using engine::render::Color;

// Both labels hang from the top centre. The title starts 60 units down and is 240 high, so it ends
// at 300, where the subtitle begins; moving or resizing one means adjusting the other.
void BuildHeader(engine::World& world, engine::Object& canvas) {
    engine::ui::Label* title =
        engine::ui::CreateLabel(world, "Title", &canvas, {1300, 240}, "Gizmodrome", 180);
    title->rectTransform().Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -60}, {1300, 240});
    // The name must match the gradient that BuildShowcase registers before it calls this function.
    title->SetColorGradientPreset("Title.Gold");
    title->SetOutline(5.0f, Color::FromBytes(74, 34, 0));
    title->SetShadow({6, -9}, Color(0, 0, 0, 0.45f));
    title->SetWrapping(false);

    engine::ui::Label* subtitle =
        engine::ui::CreateLabel(world, "Subtitle", &canvas, {1300, 100},
                                "<color=#ffd166>sprites</color> <alpha=#70>\xC2\xB7</alpha> "
                                "<color=#7fd4ff>text</color> <alpha=#70>"
                                "\xC2\xB7</alpha> <color=#9be564>motion</color> "
                                "<alpha=#70>\xC2\xB7</alpha> <color=#ff9ad5>sparks</color>",
                                66);
    subtitle->rectTransform().Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -300}, {1300, 100});
    subtitle->SetColor(Color::FromBytes(220, 230, 245));
}

// Mirrors the header at the bottom centre, with the label raised 36 units from the edge.
void BuildFooter(engine::World& world, engine::Object& canvas) {
    engine::ui::Label* hint =
        engine::ui::CreateLabel(world, "Hint", &canvas, {1300, 80},
                                "drag the list  \xC2\xB7  tap a row  \xC2\xB7  press Burst!", 44);
    hint->rectTransform().Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 36}, {1300, 80});
    hint->SetColor(Color(0.8f, 0.87f, 1.0f, 0.55f));
}

}  // namespace

void BuildShowcase(engine::World& world, const ShowcaseOptions& options) {
    engine::Runtime& runtime = world.runtime();
    engine::Object* root = world.CreateObject("Showcase");
    auto* controller = root->AddComponent<ShowcaseController>();
    std::filesystem::path content =
        options.contentFolder.empty() ? engine::platform::FindContentFolder(app::Constants::FOLDER_NAME) : options.contentFolder;
    // The result is not needed here: without an atlas the controller's Sprite returns null, and
    // the scene is still built.
    controller->LoadAtlas(content / "showcase");
    controller->SetClickSound(options.onClickSound);

    engine::Object* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag(engine::render::Camera::MAIN_CAMERA_TAG);
    auto* camera = cameraObject->AddComponent<engine::render::Camera>();
    // This is half the visible height, so the camera shows 5 world units, the size that
    // BuildMachine's positions are laid out for.
    camera->SetOrthographicSize(2.5f);
    camera->SetBackgroundColor(Color::FromBytes(11, 20, 39));

    engine::ui::UiSystem& ui = engine::ui::UiSystem::Ensure(runtime);
    ui.gradients().Register("Title.Gold",
                            {Color::FromBytes(255, 244, 170), Color::FromBytes(240, 140, 20)});

    // The backdrop: a canvas behind the world's sprites.
    engine::ui::Canvas* back = engine::ui::CreateCanvas(world, "Backdrop", "Default", -100);
    engine::ui::Image* wash = engine::ui::CreateImage(
        world, "Wash", &back->object(), {}, Color::White(), controller->Sprite("backdrop"));
    wash->rectTransform().Stretch();
    // The wash is stretched over its whole canvas, so it is kept out of pointer hits.
    wash->SetRaycastTarget(false);

    BuildMachine(world, *controller);

    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(world, "Canvas", "UI.1", 0);
    canvas->SetWorldCamera(camera);
    BuildHeader(world, canvas->object());
    BuildPanel(world, canvas->object(), *controller);
    BuildList(world, canvas->object(), *controller);
    BuildFooter(world, canvas->object());
}

void RegisterShowcase(engine::SceneManager& scenes, ShowcaseOptions options) {
    // The options are captured by value because the builder runs when the scene loads, after this
    // function's parameter is gone.
    scenes.Register(SHOWCASE_SCENE,
                    [options](engine::World& world) { BuildShowcase(world, options); });
}

}  // namespace showcase
