/*
 * Keeps the selected piece and carries it while the marker is dragged. The first Drag() records
 * where finger and piece were, and later calls place the piece relative to that. StopDrag() must
 * follow, since it turns the collider back on and decides whether the piece stays or returns to
 * the inventory. The piece is held by a weak reference and checked on use, because it can be
 * destroyed while selected.
 */
#include "level/screen/selector.h"

#include <limits>

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "level/parts/attachment.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "level/screen/piece_touches.h"
#include "level/parts/track_component.h"

namespace level {

// `out` is written only on success; on false the caller's value is untouched.
bool PointerWorldPosition(engine::Runtime& runtime, engine::Vec2& out) {
    LevelState* state = LevelState::Of(runtime);
    engine::Vec2 screen;
    if (!state || !state->GetMainCamera() || !PieceTouches::GetPointerScreenPosition(runtime, screen))
        return false;
    out = state->GetMainCamera()->ScreenToWorldPoint(screen);
    return true;
}

void Selector::SelectObject(TrackComponent* obj) {
    if (!obj) return;
    selectedObject_ = obj->Ref<TrackComponent>();
    // Needs selectedObject_ to be set, and runs before the object is switched on so that the
    // marker does not first appear at the previous piece.
    MoveMarker();
    if (rotator) rotator->SetActive(obj->CanCycleStartPosition());
    object().SetActive(true);
}

void Selector::DeselectObject() {
    if (!selectedObject_) return;
    selectedObject_.reset();
    object().SetActive(false);
}

void Selector::MoveMarker() {
    TrackComponent* piece = selectedObject_.get();
    LevelState* state = LevelState::Of(runtime());
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!piece || !state || !state->GetMainCamera() || !rect || !rect->parentRect()) return;
    engine::Vec2 screen =
        state->GetMainCamera()->WorldToScreenPoint(piece->transform().position().xy());
    engine::ui::RectTransform* parent = rect->parentRect();
    // The marker is anchored at its parent's centre.
    rect->SetAnchoredPosition(parent->ScreenToLocal(screen) - parent->rect().center());
}

// Colliders only supply the candidates: distance is measured to the attachment's own position, as
// the collider may sit on a child. An attachment with several colliders is simply compared more
// than once, and on a tie the first one found wins.
Attachment* Selector::FindAttachment(engine::Vec2 position, float radius) {
    auto& physics = engine::physics::PhysicsWorld::Of(runtime());
    Attachment* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::physics::Collider* c :
         physics.OverlapCircleAll(position, radius, attachmentLayer)) {
        auto* attachment = c->object().GetComponentInParent<Attachment>();
        if (!attachment) continue;
        float d = engine::Vec2::Distance(attachment->transform().position().xy(), position);
        if (d < bestDistance) {
            bestDistance = d;
            best = attachment;
        }
    }
    return best;
}

void Selector::Drag() {
    TrackComponent* piece = selectedObject_.get();
    LevelState* state = LevelState::Of(runtime());
    engine::Vec2 finger;
    if (!piece || !state || !PointerWorldPosition(runtime(), finger)) return;
    piece->EnableCollider(false);
    // First step of a drag: frame rate, sorting order and both start positions are set once and
    // hold until StopDrag().
    if (!dragging_) {
        app::GlobalState::SetHiFrameRate();
        if (!piece->IsBoundToAttachment()) piece->SetSortingOrderUp();
        dragging_ = true;
        mouseDraggingStartPosition_ = finger;
        objectDraggingStartPosition_ = piece->transform().position().xy();
    }
    // Worked out from the start positions, not from the last step, so a snap does not eat into the
    // offset. With the finger first at (2, 1) and the piece at (1.5, 1), a finger at (3, 2) asks
    // for (2.5, 2).
    newObjectPosition_ = objectDraggingStartPosition_ + (finger - mouseDraggingStartPosition_);
    Attachment* attachment =
        FindAttachment(newObjectPosition_, state->GetLevelScreen().snapToRadius);
    // Only the nearest point counts: if another piece holds it, a free one slightly further off is
    // not tried and the piece follows the finger. The point this piece already holds gets its own
    // branch, as the last one would unbind it.
    if (attachment && !attachment->IsOcccupied()) {
        piece->BindToAttachment(attachment);
        piece->transform().SetPosition(attachment->transform().position());
    } else if (attachment && piece->IsBoundToAttachment(attachment)) {
        // Already there: the piece stays put.
    } else {
        piece->UnbindFromAttachment();
        piece->transform().SetPosition({newObjectPosition_.x, newObjectPosition_.y, 0.0f});
    }
    piece->SetCurrentPositionAsStartPosition();
    MoveMarker();
}

void Selector::StopDrag() {
    // Done before the piece is checked, so a piece that vanished during the drag cannot leave the
    // high frame rate or dragging_ behind.
    app::GlobalState::SetLoFrameRate();
    dragging_ = false;
    TrackComponent* piece = selectedObject_.get();
    if (!piece) return;
    piece->EnableCollider(true);
    piece->SetSortingOrderDown();
    if (piece->IsBoundToAttachment()) return;
    LevelState* state = LevelState::Of(runtime());
    if (state) {
        // The piece's name and transform are still needed here, so all this comes before
        // Destroy().
        state->GetInventory().IncrementInventoryCount(piece->GetInventoryName());
        state->RemoveHaltedObject(piece);
        PlaySoundEffect("componentDrop", 1.0f, RandomPitch(runtime()),
                        state->GetStereoPan(piece->transform()));
    }
    piece->object().Destroy();
    DeselectObject();
}

void Selector::CycleStartPosition() {
    TrackComponent* piece = selectedObject_.get();
    if (dragging_ || !piece) return;
    PlayUIClick();
    piece->CycleStartPosition();
}

void Selector::OnBeginDrag(engine::ui::PointerEventData&) {
    Drag();
}
void Selector::OnDrag(engine::ui::PointerEventData&) {
    Drag();
}
void Selector::OnEndDrag(engine::ui::PointerEventData&) {
    StopDrag();
}

}  // namespace level
