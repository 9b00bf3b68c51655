#include "engine/ui/focus/key_only_button.h"

#include "engine/ui/event_system.h"

namespace engine::ui {

void KeyOnlyButton::Awake() {
    SetTargetGraphic(nullptr);  // tints nothing: the element keeps its own look
}

void KeyOnlyButton::OnPointerClick(PointerEventData& data) {
    if (data.pointerId != EventSystem::KEY_POINTER_ID) return;
    Button::OnPointerClick(data);
}

}  // namespace engine::ui
