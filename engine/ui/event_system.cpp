/*
 * Turns touches into pointer events for UI objects. Process keeps one Gesture per finger and, for
 * each touch, finds the object under it, then runs UpdateEnter, Press or Drag, and Release once
 * the touch ends. Handlers may destroy objects, so a Gesture holds weak references, and Sync
 * copies them into the raw pointers of its event data before handlers run. Activate sends down, up
 * and click in one go, without a stored Gesture.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {

// The nearest object from `from` up its ancestors with a live component implementing H.
template <class H>
Object* FindHandlerOwner(Object* from) {
    // Starts at `from` itself, so a touch on a label inside a button finds the button. Inactive
    // objects are passed over, but the climb goes on.
    for (Object* o = from; o; o = o->parent()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
        }
    }
    return nullptr;
}

// Calls fn on every live component of the object implementing H. A handler may deactivate or
// destroy things; each component is checked again before its call.
template <class H, class F>
void Send(Object* target, F&& fn) {
    if (!target || target->isDestroyed()) return;
    // The list is copied first because a handler may add components to the object while the loop
    // runs.
    std::vector<Component*> list;
    for (const auto& c : target->components()) list.push_back(c.get());
    for (Component* c : list) {
        if (target->isDestroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) fn(*h);
    }
}

Object* Get(const WeakRef<Object>& ref) {
    return ref.get();
}
WeakRef<Object> RefOf(Object* o) {
    return o ? o->Ref() : WeakRef<Object>();
}

}  // namespace

float EventSystem::dragThreshold() const {
    if (dragThreshold_ >= 0.0f) return dragThreshold_;
    // A negative stored value means none was set: 20 canvas units in screen pixels, so 10 pixels
    // at a scale factor of 0.5.
    return 20.0f * ui_.scaleFactor();
}

void EventSystem::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Running gestures end at once: their handlers get up, end-drag and exit, but no click.
    if (!enabled) CancelAll();
}

void EventSystem::CancelAll() {
    for (auto& [id, p] : pointers_) {
        if (!p.finished) Release(p, nullptr, true);
    }
    pointers_.clear();
}

Object* EventSystem::Raycast(Vec2 screen) const {
    std::vector<Canvas::Hit> hits = ui_.RaycastAll(screen);
    return hits.empty() ? nullptr : &hits.front().graphic->object();
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it != pointers_.end() && it->second.overUI;
}

bool EventSystem::IsAnyPointerOverUI() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& e) { return e.second.overUI; });
}

const PointerEventData* EventSystem::Pointer(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsDragging() const {
    // A drag whose object has been destroyed no longer counts.
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& e) { return e.second.data.dragging && e.second.drag.get(); });
}

// The raw pointers handlers read follow the weak references (null once destroyed).
void EventSystem::Sync(Gesture& p) {
    p.data.hovered = Get(p.hovered);
    p.data.pointerPress = Get(p.press);
    p.data.pointerClick = Get(p.click);
    p.data.pointerDrag = Get(p.drag);
}

void EventSystem::Process(const std::vector<input::Touch>& touches) {
    // Finished gestures stay until the next call, so Pointer and IsPointerOverUI still answer for
    // a finger that has just lifted. They must go before the touches are read, or a reused finger
    // id would carry on the old gesture.
    std::erase_if(pointers_, [](const auto& e) { return e.second.finished; });
    // A finger the input system no longer reports (reset, focus lost) ends without a click.
    for (auto& [id, p] : pointers_) {
        bool seen = std::any_of(touches.begin(), touches.end(),
                                [id = id](const input::Touch& t) { return t.fingerId == id; });
        if (!seen) {
            Release(p, nullptr, true);
            p.finished = true;
        }
    }
    std::erase_if(pointers_, [](const auto& e) { return e.second.finished; });
    // Checked after the cleanup above, so lost fingers are dropped even while disabled; new
    // gestures are not started.
    if (!enabled_) return;

    for (const input::Touch& touch : touches) {
        auto [it, added] = pointers_.try_emplace(touch.fingerId);
        Gesture& p = it->second;
        p.data.pointerId = touch.fingerId;
        // Must come before position is overwritten. A new finger has no earlier position, so its
        // delta is zero; moving from x = 100 to 106 gives 6.
        p.data.delta = touch.position - (added ? touch.position : p.data.position);
        p.data.position = touch.position;
        Object* hit = Raycast(touch.position);
        p.overUI = hit != nullptr;
        p.hovered = RefOf(hit);
        // A cancelled touch enters nothing new; Release sends the exit for what it had entered.
        if (touch.phase != input::TouchPhase::Canceled) UpdateEnter(p, hit);
        if (touch.phase == input::TouchPhase::Began) {
            Press(p, hit);
        } else {
            // A lifting touch comes through here before Release, so its last movement can still
            // start a drag and rule out the click.
            Drag(p);
        }
        if (touch.ended()) {
            Release(p, hit, touch.phase == input::TouchPhase::Canceled);
            p.finished = true;
        }
    }
}

void EventSystem::UpdateEnter(Gesture& p, Object* hit) {
    Object* now = FindHandlerOwner<IPointerEnterHandler>(hit);
    // Enter handlers come first; an object with only an exit handler is tracked if none is found,
    // so that it still hears the pointer leave.
    if (!now) now = FindHandlerOwner<IPointerExitHandler>(hit);
    Object* before = Get(p.enter);
    if (now == before) return;
    Sync(p);
    Send<IPointerExitHandler>(before, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    // Changed between the two sends, so the old object hears its exit before the new one hears its
    // enter.
    p.enter = RefOf(now);
    Sync(p);
    Send<IPointerEnterHandler>(now, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::Press(Gesture& p, Object* hit) {
    p.data.pressPosition = p.data.position;
    p.data.delta = {};
    p.data.dragging = false;
    // Set before the handlers run, because OnInitializePotentialDrag receives this data and may
    // turn the threshold off for this gesture.
    p.data.useDragThreshold = true;
    p.data.eligibleForClick = true;

    Object* press = FindHandlerOwner<IPointerDownHandler>(hit);
    Object* click = FindHandlerOwner<IPointerClickHandler>(hit);
    Object* drag = FindHandlerOwner<IDragHandler>(hit);
    // With no down handler the click owner counts as pressed, so it can still get the up event;
    // OnPointerDown goes only to a real down handler.
    p.press = RefOf(press ? press : click);
    p.click = RefOf(click);
    p.drag = RefOf(drag);
    Sync(p);
    Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
    Sync(p);
    // Read again from the weak reference, since a down handler may have destroyed the drag target.
    Send<IInitializePotentialDragHandler>(Get(p.drag), [&](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(p.data);
    });
}

void EventSystem::Drag(Gesture& p) {
    Object* drag = Get(p.drag);
    if (!drag) return;
    if (!p.data.dragging) {
        float moved = Vec2::Distance(p.data.position, p.data.pressPosition);
        // Measured from the press point, not from the last position, so slow movement adds up:
        // with a threshold of 10, five steps of 2 pixels in one direction start the drag. With the
        // threshold off, the slightest movement does.
        bool start = p.data.useDragThreshold ? moved >= dragThreshold()
                                             : (moved > 0.0f || p.data.delta != Vec2{});
        if (!start) return;
        p.data.dragging = true;
        Sync(p);
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
        // Someone else's drag ends the press: the pressed element lets go, and no click.
        Object* press = Get(p.press);
        if (press && press != drag) {
            Sync(p);
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
            // The up event has been sent, so the press is cleared to keep Release from sending a
            // second. When the pressed object is also the one dragged, its press stays and Release
            // sends the up.
            p.press.reset();
        }
        // A drag is not a tap: no click follows, even on the element that dragged.
        p.data.eligibleForClick = false;
        p.click.reset();
    }
    // OnBeginDrag or the up handler may have destroyed the drag target.
    drag = Get(p.drag);
    if (drag && p.data.delta != Vec2{}) {
        Sync(p);
        Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p.data); });
    }
}

void EventSystem::Release(Gesture& p, Object* hit, bool canceled) {
    Sync(p);
    Send<IPointerUpHandler>(Get(p.press), [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    Object* click = Get(p.click);
    // The lift must lead to the same click owner as the press. Moving from a button's icon to its
    // label still clicks; lifting over another button or over nothing doesn't.
    if (!canceled && p.data.eligibleForClick && click &&
        FindHandlerOwner<IPointerClickHandler>(hit) == click) {
        Sync(p);
        Send<IPointerClickHandler>(click,
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    }
    // End-drag comes after the up event, and only if a begin was sent.
    if (p.data.dragging) {
        Sync(p);
        Send<IEndDragHandler>(Get(p.drag), [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    }
    Object* enter = Get(p.enter);
    // Cleared before the exit is sent, so the event is not tied to an object still marked as
    // entered.
    p.enter.reset();
    Sync(p);
    Send<IPointerExitHandler>(enter, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    p.press.reset();
    p.click.reset();
    p.drag.reset();
    p.data.dragging = false;
    p.data.eligibleForClick = false;
    // With the references reset, this nulls the raw pointers too, because the event data can still
    // be read through Pointer until the next Process.
    Sync(p);
}

void EventSystem::Activate(Object* element, Vec2 screen) {
    // An inactive element gets nothing, although the searches below would otherwise climb to an
    // active ancestor.
    if (!element || element->isDestroyed() || !element->activeInHierarchy()) return;
    PointerEventData data;
    data.pointerId = KEY_POINTER_ID;  // no finger: the keyboard's own gesture
    data.position = screen;
    data.pressPosition = screen;
    data.hovered = element;
    data.eligibleForClick = true;
    Object* press = FindHandlerOwner<IPointerDownHandler>(element);
    Object* click = FindHandlerOwner<IPointerClickHandler>(element);
    data.pointerPress = press;
    data.pointerClick = click;
    // Held weakly because the down handler may destroy either target, and the up handler the click
    // target; Send then skips a null one.
    WeakRef<Object> pressRef = press ? press->Ref() : WeakRef<Object>();
    WeakRef<Object> clickRef = click ? click->Ref() : WeakRef<Object>();
    Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    Send<IPointerUpHandler>(Get(pressRef), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    Send<IPointerClickHandler>(Get(clickRef),
                               [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

}  // namespace engine::ui
