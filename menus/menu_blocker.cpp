/*
 * Shows, hides and fills a modal notice, with the object's own active flag as the sole record of
 * whether it is shown; a canvas or label pointer left null is simply skipped.
 */
#include "menus/menu_blocker.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "presentation/sound_calls.h"

namespace menus {

void MenuBlocker::Awake() {
    if (canvas) canvas->SetWorldCamera(engine::render::Camera::Main(world()));
}

void MenuBlocker::SetModalText(const std::string& text) {
    if (modalText) modalText->SetText(text);
}

void MenuBlocker::ShowMenuBlocker() {
    object().SetActive(true);
}

void MenuBlocker::HideMenuBlocker() {
    presentation::PlayUIClick();
    object().SetActive(false);
}

bool MenuBlocker::IsShown() const {
    return object().activeSelf();
}

}  // namespace menus
