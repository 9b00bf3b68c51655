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
#include "menus/menu_frame.h"
#include "presentation/ui_kit.h"

namespace menus {

namespace kit = presentation::kit;

// Each notice is a canvas of its own over the screen, holding a modal whose shade swallows
// every touch beneath it; the canvas is what is shown and hidden.

MenuBlocker* BuildMenuBlocker(engine::World& world) {
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(world, "MenuBlocker", "Modals");
    engine::Object* root = &canvas->object();
    engine::Object* window = &kit::Modal(world, "Dim", root, {1200, 940}, 0.6f)->object();

    kit::Text(world, "Title", window, {1000, 180}, "Need a hand?", 110, kit::Look::Title, {0, 310});
    engine::ui::Label* text =
        kit::Text(world, "ModalText", window, {1000, 400}, "", 64, kit::Look::OnPanel, {0, 40},
                  engine::ui::TextAnchor::MiddleCenter, true);

    auto* blocker = root->AddComponent<MenuBlocker>();
    blocker->canvas = canvas;
    blocker->modalText = text;
    kit::ButtonStyle style;
    style.fontSize = 76;
    engine::ui::Button* ok = kit::MakeButton(world, "OK", window, {480, 180}, "OK", style,
                                             [blocker] { blocker->HideMenuBlocker(); });
    ok->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -320});
    root->SetActive(false);
    return blocker;
}

engine::Object* BuildCorruptSaveNotice(engine::World& world) {
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(world, "CorruptFileNotice", "Modals");
    engine::Object* root = &canvas->object();
    engine::Object* window = &kit::Modal(world, "Dim", root, {1240, 1240}, 1.0f)->object();
    // The menu backdrop under the window: the menu the notice keeps shut is not shown at all.
    Backdrop(world, window->parent())->object().SetAsFirstSibling();
    kit::Text(world, "Title", window, {1060, 200}, "Progress not saved", 100, kit::Look::Title,
              {0, 440});
    kit::Picture(world, "Icon", window, {200, 200}, "UI.Icon.Info")
        ->rectTransform()
        .SetAnchoredPosition({0, 220});
    // The address comes from the settings read at build time (the application object may not
    // be established yet in the first scene).
    app::GlobalState* g = app::GlobalState::instance;
    const std::string& support =
        (g ? g->settings() : app::AppConfig::Of(world.runtime()).settings).supportEmail;
    std::string message =
        "The saved game on this computer could not be read.\n\nIt is left untouched, and nothing "
        "you play now "
        "will be saved over it. Restart the game to try again";
    message += support.empty() ? "." : ", or write to us for help:\n\n" + support;
    kit::Text(world, "Text", window, {1040, 600}, message, 58, kit::Look::OnPanel, {0, -190},
              engine::ui::TextAnchor::MiddleCenter, true);
    root->SetActive(false);
    return root;
}

}  // namespace menus
