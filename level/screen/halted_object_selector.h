#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui {
class Image;
}

namespace level {

class HaltedObject;

// A horizontal drag handle for one halted object (the paddles of the coin-gutter and breakout
// minigames): dragging it moves the object sideways, within its startXConstraints when it has
// them, and makes the new place its start position. Paused games end the drag.
class HaltedObjectSelector : public engine::Component,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler {
public:
    // Configured: the handle's pictures (hidden while dragging), and whether a drag raises the
    // frame rate.
    engine::ui::Image* selectorImage = nullptr;
    engine::ui::Image* moverImage = nullptr;
    bool increaseFrameRateOnDrag = false;

    void SelectObject(HaltedObject* obj);
    void DeselectObject();
    HaltedObject* GetSelectedObject() const { return selectedObject_.get(); }
    bool IsDragging() const { return dragging_; }
    void Drag();
    void StopDrag();
    // Puts the handle over the object.
    void MoveHandle();

    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;

protected:
    void Update() override;

private:
    void ShowPictures(bool shown);

    engine::WeakRef<HaltedObject> selectedObject_;
    bool dragging_ = false;
    engine::Vec2 objectDraggingStartPosition_;
    engine::Vec2 mouseDraggingStartPosition_;
    engine::Vec2 newObjectPosition_;
};

}  // namespace level
