#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"
#include "engine/physics/layers.h"
#include "engine/ui/pointer_events.h"
#include "level/parts/tuning.h"

namespace engine {
class Object;
}

namespace level {

class Attachment;
class TrackComponent;

// The selection marker of the selected piece, on the selector canvas; it also serves as a
// drag handle (dragging the marker moves the piece) and carries the rotator button for pieces
// that can be turned. A drag starts with the first Drag() and ends with StopDrag(); a piece
// released on no attachment point goes back into the inventory.
class Selector : public engine::Component,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler {
public:
    // Configured: the layers of attachment points, and the turn button on the marker.
    engine::physics::LayerMask attachmentLayer =
        engine::physics::LayerBit(tuning::LAYER_ATTACHMENT);
    engine::Object* rotator = nullptr;

    // Remembers the piece, moves the marker onto it, shows the rotator exactly when the piece
    // can be turned and switches the marker on.
    void SelectObject(TrackComponent* obj);
    // When something is selected: forgets it and switches the marker off.
    void DeselectObject();
    bool ObjectIsSelected() const { return selectedObject_.get() != nullptr; }
    TrackComponent* GetSelectedObject() const { return selectedObject_.get(); }
    bool IsDragging() const { return dragging_; }
    // One step of a drag, for every movement of the finger: the piece keeps its offset from
    // the finger and snaps onto a free attachment point within the level screen's
    // snapToRadius.
    void Drag();
    // Ends a drag; a piece on no attachment point returns to the inventory and is destroyed.
    void StopDrag();
    // The rotator button: turns the selected piece (not during a drag), with a click.
    void CycleStartPosition();
    // Moves the marker over the selected piece.
    void MoveMarker();

    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;

protected:
    // Follows the piece (it may turn itself after a restore, or move during a run).
    void LateUpdate() override { MoveMarker(); }

private:
    // The attachment point nearest `position` within `radius`, or null.
    Attachment* FindAttachment(engine::Vec2 position, float radius);

    engine::WeakRef<TrackComponent> selectedObject_;
    bool dragging_ = false;
    engine::Vec2 objectDraggingStartPosition_;
    engine::Vec2 mouseDraggingStartPosition_;
    engine::Vec2 newObjectPosition_;
};

// The finger's (or else the mouse's) position in world units through the level's camera;
// false when there is neither a pointer nor a level state with a camera.
bool PointerWorldPosition(engine::Runtime& runtime, engine::Vec2& out);

}  // namespace level
