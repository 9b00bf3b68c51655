#include "menus/menu_modals.h"

#include "app/app_config.h"
#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "menus/menu_blocker.h"
#include "menus/menu_kit.h"

namespace menus {

using engine::render::Color;
using kit::Vec2;

namespace {

// A canvas over the screen with a dim layer that swallows every touch beneath it.
engine::ui::Canvas* ModalCanvas(engine::World& world, const char* name, float dim) {
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(world, name, "Modals");
    engine::ui::Image* shade =
        engine::ui::CreateImage(world, "Dim", &canvas->object(), {}, Color(0, 0, 0, dim));
    kit::Fill(shade->rectTransform());
    return canvas;
}

engine::ui::Image* Window(engine::World& world, engine::Object* parent, Vec2 size) {
    engine::ui::Image* window = kit::Picture(world, "Window", parent, size, "UI.Window", true);
    window->SetRaycastTarget(true);
    return window;
}

}  // namespace

MenuBlocker* BuildMenuBlocker(engine::World& world) {
    engine::ui::Canvas* canvas = ModalCanvas(world, "MenuBlocker", 0.6f);
    engine::Object* root = &canvas->object();
    engine::Object* window = &Window(world, root, {1200, 940})->object();

    engine::ui::Label* title =
        kit::Text(world, "Title", window, {1000, 180}, "Need a hand?", 110, kit::Look::Title);
    title->rectTransform().SetAnchoredPosition({0, 310});
    engine::ui::Label* text =
        kit::Text(world, "ModalText", window, {1000, 400}, "", 64, kit::Look::OnPanel,
                  engine::ui::TextAnchor::MiddleCenter, true);
    text->rectTransform().SetAnchoredPosition({0, 40});

    auto* blocker = root->AddComponent<MenuBlocker>();
    blocker->canvas = canvas;
    blocker->modalText = text;
    kit::ButtonStyle style;
    style.fontSize = 76;
    engine::ui::Button* ok = kit::MakeButton(world, "OK", window, {480, 180}, "OK", style,
                                             [blocker] { blocker->HideMenuBlocker(); });
    ok->object().GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -320});
    root->SetActive(false);
    return blocker;
}

engine::Object* BuildCorruptSaveNotice(engine::World& world) {
    engine::ui::Canvas* canvas = ModalCanvas(world, "CorruptFileNotice", 1.0f);
    engine::Object* root = &canvas->object();
    kit::Backdrop(world, root);
    engine::Object* window = &Window(world, root, {1240, 1240})->object();
    engine::ui::Label* title =
        kit::Text(world, "Title", window, {1060, 200}, "Progress not saved", 100, kit::Look::Title);
    title->rectTransform().SetAnchoredPosition({0, 440});
    kit::Picture(world, "Icon", window, {200, 200}, "UI.Icon.Info")
        ->rectTransform()
        .SetAnchoredPosition({0, 220});
    // The address comes from the settings read at build time (the application object may not
    // be established yet in the first scene).
    app::GlobalState* g = app::GlobalState::instance;
    const std::string& support =
        (g ? g->settings() : app::AppConfig::Current().settings).supportEmail;
    std::string message =
        "The saved game on this computer could not be read.\n\nIt is left untouched, and nothing "
        "you play now "
        "will be saved over it. Restart the game to try again";
    message += support.empty() ? "." : ", or write to us for help:\n\n" + support;
    engine::ui::Label* text =
        kit::Text(world, "Text", window, {1040, 600}, message, 58, kit::Look::OnPanel,
                  engine::ui::TextAnchor::MiddleCenter, true);
    text->rectTransform().SetAnchoredPosition({0, -190});
    root->SetActive(false);
    return root;
}

}  // namespace menus
