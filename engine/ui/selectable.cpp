/*
 * Tracks whether a control is usable and pressed, and shows that as a tint on its target graphic.
 * The pointer handlers and setters change a few flags, state() derives the result from them on
 * demand, and ApplyTint pushes the matching colour. Since the state is not stored, a change in a
 * canvas group above shows at the next ApplyTint.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // Ends the press, so the later lift raises no onPointerUp.
    if (!interactable) pointerDown_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const Object* o = &object(); o; o = o->parent()) {
        const CanvasGroup* g = o->GetComponent<CanvasGroup>();
        if (g && g->isActiveAndEnabled() && !g->interactable()) return false;
    }
    return true;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic would otherwise keep its last tint.
    if (Graphic* old = targetGraphic()) old->SetTint(render::Color::White());
    target_ = graphic ? graphic->Ref<Graphic>() : WeakRef<Graphic>();
    targetSet_ = true;
    ApplyTint();
}

Graphic* Selectable::targetGraphic() const {
    // Once a target has been set, even to null, the object's own graphic is no longer used.
    if (targetSet_) return target_.get();
    return GetComponent<Graphic>();
}

Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_ && pointerInside_) return State::Pressed;
    return State::Normal;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    switch (state()) {
        case State::Normal:
            g->SetTint(colors_.normal);
            break;
        case State::Pressed:
            g->SetTint(colors_.pressed);
            break;
        case State::Disabled:
            g->SetTint(colors_.disabled);
            break;
    }
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    pointerInside_ = true;
    ApplyTint();
    onPointerDown.Invoke(data);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (!pointerDown_) return;
    pointerDown_ = false;
    ApplyTint();
    // A lift outside the control is still reported; the finger's position does not matter here.
    if (IsInteractable()) onPointerUp.Invoke(data);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

}  // namespace engine::ui
