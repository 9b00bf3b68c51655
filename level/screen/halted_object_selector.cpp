/*
 * Turns pointer drags on a screen handle into sideways moves of one selected world object. Begin
 * and move events both go to Drag, which opens the drag itself if none is open, then places the
 * object and brings the handle after it. Pausing closes the drag from Update, so a finger still
 * down afterwards begins a new one with fresh starting points.
 */
#include "level/screen/halted_object_selector.h"

#include <algorithm>

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "level/parts/halted_object.h"
#include "level/rules/level_state.h"
#include "level/screen/selector.h"

namespace level {

namespace {

bool Paused() {
    return app::GlobalState::instance && app::GlobalState::instance->IsGameCurrentlyPaused();
}

}  // namespace

void HaltedObjectSelector::SelectObject(HaltedObject* obj) {
    if (!obj) return;
    // A weak reference does not keep the object alive, so its users fetch the pointer again and
    // check it for null.
    selectedObject_ = obj->Ref<HaltedObject>();
    // Placed before it is shown, so the handle does not appear at its previous spot.
    MoveHandle();
    object().SetActive(true);
}

void HaltedObjectSelector::DeselectObject() {
    if (!selectedObject_) return;
    selectedObject_.reset();
    object().SetActive(false);
}

void HaltedObjectSelector::MoveHandle() {
    HaltedObject* target = selectedObject_.get();
    LevelState* state = LevelState::Of(runtime());
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!target || !state || !state->GetMainCamera() || !rect || !rect->parentRect()) return;
    engine::Vec2 screen =
        state->GetMainCamera()->WorldToScreenPoint(target->transform().position().xy());
    engine::ui::RectTransform* parent = rect->parentRect();
    // Subtracting the centre of the parent's rectangle turns a local point into an offset from
    // that centre, which suits a handle anchored at the middle of its parent.
    rect->SetAnchoredPosition(parent->ScreenToLocal(screen) - parent->rect().center());
}

void HaltedObjectSelector::ShowPictures(bool shown) {
    if (selectorImage) selectorImage->SetEnabled(shown);
    if (moverImage) moverImage->SetEnabled(shown);
}

void HaltedObjectSelector::Drag() {
    HaltedObject* target = selectedObject_.get();
    engine::Vec2 finger;
    if (!target || !PointerWorldPosition(runtime(), finger)) return;
    if (!dragging_) {
        if (increaseFrameRateOnDrag) app::GlobalState::SetHiFrameRate();
        dragging_ = true;
        ShowPictures(false);
        // Both starting points are stored once per drag. Later positions are computed from them
        // and not from the last event, so a finger that overshoots a limit must come back the same
        // distance before the object moves again.
        mouseDraggingStartPosition_ = finger;
        objectDraggingStartPosition_ = target->transform().position().xy();
    }
    // Only the finger's travel counts, so the object does not jump to the finger: an object at 2.0
    // grabbed at 5.0 and dragged to 5.5 goes to 2.5. With limits of -1 and 2.2 it stops at 2.2.
    float x = objectDraggingStartPosition_.x + (finger.x - mouseDraggingStartPosition_.x);
    if (target->useStartXConstraints) {
        x = std::min(x, target->startXConstraints.y);
        x = std::max(x, target->startXConstraints.x);
    }
    newObjectPosition_ = {x, objectDraggingStartPosition_.y};
    target->transform().SetPosition({x, objectDraggingStartPosition_.y, 0.0f});
    target->SetCurrentPositionAsStartPosition();
    MoveHandle();
}

void HaltedObjectSelector::StopDrag() {
    // Can run twice for one drag, first from Update on a pause and again when the finger lifts, so
    // each step here must tolerate repetition.
    if (increaseFrameRateOnDrag) app::GlobalState::SetLoFrameRate();
    dragging_ = false;
    ShowPictures(true);
}

void HaltedObjectSelector::Update() {
    if (dragging_ && Paused()) StopDrag();
}

void HaltedObjectSelector::OnBeginDrag(engine::ui::PointerEventData&) {
    if (!Paused()) Drag();
}

void HaltedObjectSelector::OnDrag(engine::ui::PointerEventData&) {
    if (!Paused()) Drag();
}

void HaltedObjectSelector::OnEndDrag(engine::ui::PointerEventData&) {
    StopDrag();
}

}  // namespace level
