#pragma once

#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
}

namespace engine::ui {

// One finger's gesture as the UI sees it, handed to every handler call for that finger.
// Positions are screen pixels (the game area, origin bottom-left, y up).
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;          // since the previous frame
    Vec2 pressPosition;  // where the finger went down
    // The topmost element under the finger now, and the element the press went to, the one
    // that would receive the click, and the one dragging; null when none.
    Object* hovered = nullptr;
    Object* pointerPress = nullptr;
    Object* pointerClick = nullptr;
    Object* pointerDrag = nullptr;
    bool dragging = false;
    // A drag begins once the finger has moved this far from where it went down; a handler may
    // clear it in OnInitializePotentialDrag to drag at once (sliders do).
    bool useDragThreshold = true;
    // Cleared once the press turns into a drag: no click will follow.
    bool eligibleForClick = false;
};

// Interfaces a component implements to receive pointer events. The event system looks for
// them on the element under the finger and, failing that, on its ancestors: a label inside a
// button sends the button its click. Only active-and-enabled components receive events.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// The finger went down over the element.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
// The finger that went down over the element lifted (wherever it is now), or the press was
// taken over by a drag of another element.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
// The finger went down and lifted over the same element, and no drag began in between.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// A drag may start: the finger went down over the element (sent right after OnPointerDown).
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
// Drag events go to the element where the gesture began, for as long as the finger is down,
// wherever it moves.
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine::ui
