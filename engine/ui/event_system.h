#pragma once

#include <map>
#include <vector>

#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"
#include "engine/input/touch.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Object;
}

namespace engine::ui {

class UiSystem;

// Routes touches to UI elements, one gesture per finger:
//  - the element under a finger is the topmost graphic that takes touches (raycastTarget)
//    over all canvases: higher sorting layer, then higher order, then later in hierarchy;
//  - when the finger goes down, the element (or its nearest ancestor that handles it) gets
//    OnPointerDown, and the nearest drag handler OnInitializePotentialDrag;
//  - once the finger has moved dragThreshold pixels (or at once, if the drag handler turned
//    the threshold off), the drag handler gets OnBeginDrag, OnDrag on every move and OnEndDrag
//    when the finger lifts: always that element, wherever the finger goes;
//  - a drag taken by another element than the pressed one (a scroll view around a button)
//    ends the press: the pressed element gets OnPointerUp at once and no click follows;
//  - when the finger lifts, the pressed element gets OnPointerUp, and OnPointerClick follows
//    only if the click handler under the finger now is the one the press went down on and no
//    drag began (a drag is never a tap, even one that ends where it started);
//  - a cancelled touch ends like a lifted one, without the click.
// Elements that are destroyed or deactivated mid-gesture simply receive nothing more.
class EventSystem {
  public:
    explicit EventSystem(UiSystem& ui) : ui_(ui) {}

    // Routes one frame's touches (the input system's list). Called by the UI system at the
    // start of the frame, after the canvases were laid out.
    void Process(const std::vector<input::Touch>& touches);

    // The topmost element taking touches at a screen point, or null.
    Object* Raycast(Vec2 screen) const;
    // Whether the finger is over a UI element that takes touches (as of this frame; a finger
    // lifted this frame still answers for where it lifted).
    bool IsPointerOverUI(int fingerId) const;
    // Whether any finger down this frame is over UI.
    bool IsAnyPointerOverUI() const;
    // The gesture of a finger seen this frame, or null.
    const PointerEventData* Pointer(int fingerId) const;
    // Whether some element is being dragged by any finger.
    bool IsDragging() const;

    // Movement in screen pixels before a press turns into a drag. Default: 20 canvas units at
    // the current scale (10 pixels on a 720 × 1280 area).
    float dragThreshold() const;
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Off: touches reach no element and every gesture in progress is cancelled.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Cancels every gesture (a scene change).
    void CancelAll();

    // A tap on the element in place, for the keyboard and game controllers: pointer down, up
    // and click at its centre, each to the nearest handler from the element up, as a finger
    // that went down and lifted there without moving would send them.
    // Its gesture's pointer id is KEY_POINTER_ID, so a handler can tell a key from a finger.
    void Activate(Object* element, Vec2 screen);
    static constexpr int KEY_POINTER_ID = -1;

  private:
    struct Gesture {
        PointerEventData data;
        WeakRef<Object> hovered, enter, press, click, drag;
        bool overUI = false;
        bool finished = false;  // lifted last frame; dropped at the next Process
    };

    void Press(Gesture& p, Object* hit);
    void Drag(Gesture& p);
    void Release(Gesture& p, Object* hit, bool canceled);
    void UpdateEnter(Gesture& p, Object* hit);
    static void Sync(Gesture& p);

    UiSystem& ui_;
    std::map<int, Gesture> pointers_;
    float dragThreshold_ = -1.0f;
    bool enabled_ = true;
};

}  // namespace engine::ui
