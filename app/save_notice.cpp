#include "app/save_notice.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

namespace app {

void SaveNotice::Update() {
    remaining -= runtime().time().unscaledDeltaTime();
    if (remaining <= 0.0f) object().Destroy();
}

engine::Object* ShowSaveNotice(engine::World& world, const std::string& text) {
    namespace ui = engine::ui;
    using engine::render::Color;
    ui::Canvas* canvas = ui::CreateCanvas(world, "Save Notice", "Modals", 100);
    engine::Object* root = &canvas->object();
    root->DontDestroyOnLoad();
    root->AddComponent<SaveNotice>();

    ui::Image* band = ui::CreateImage(world, "Band", root, {1440, 220}, Color(0.55f, 0.08f, 0.06f, 0.92f));
    // Across the screen above the bottom bar, clear of every screen's header.
    band->rectTransform().Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 330}, {0, 220});
    ui::Label* line = ui::CreateLabel(world, "Text", &band->object(), {1320, 200}, text, 52);
    line->SetAlignment(ui::TextAnchor::MiddleCenter);
    line->SetColor(Color::White());
    // Told, never in the way: touches go through to the buttons below.
    band->SetRaycastTarget(false);
    line->SetRaycastTarget(false);
    return root;
}

}  // namespace app
