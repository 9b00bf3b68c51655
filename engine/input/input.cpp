/*
 * Turns queued raw finger and key events into one consistent state per frame. The feeding calls
 * only append to a queue; BeginFrame polls the sources, ages last frame's state, then passes each
 * event to Apply, which either takes it or refuses it until the next frame. Touches are worked on
 * in states_ and copied to touches_ at the end, so readers see a fixed picture between two
 * BeginFrame calls.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine::input {

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

Input::~Input() = default;

Input* Input::Of(const Runtime& runtime) {
    return runtime.GetSystem<Input>();
}

// The pointer leads into touches_, which the next BeginFrame rebuilds, so don't keep it across
// frames; keep the fingerId and use FindTouch instead.
const Touch* Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return nullptr;
    return &touches_[static_cast<std::size_t>(index)];
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

// Each dimension is checked on its own, and zero or less keeps the old value: (0, 900) on the
// initial 720 x 1280 gives 720 x 900.
void Input::SetScreenSize(int width, int height) {
    if (width > 0) screenWidth_ = width;
    if (height > 0) screenHeight_ = height;
}

void Input::FingerDown(int fingerId, Vec2 position) {
    queue_.push_back({EventKind::Down, fingerId, position, Key::Unknown});
}
void Input::FingerMove(int fingerId, Vec2 position) {
    queue_.push_back({EventKind::Move, fingerId, position, Key::Unknown});
}
void Input::FingerUp(int fingerId, Vec2 position) {
    queue_.push_back({EventKind::Up, fingerId, position, Key::Unknown});
}
// No position is needed: Apply leaves a cancelled touch where it last was.
void Input::FingerCancel(int fingerId) {
    queue_.push_back({EventKind::Cancel, fingerId, {}, Key::Unknown});
}
void Input::CancelAll() {
    queue_.push_back({EventKind::CancelAll, -1, {}, Key::Unknown});
}
void Input::KeyDown(Key key) {
    queue_.push_back({EventKind::KeyDown, -1, {}, key});
}
void Input::KeyUp(Key key) {
    queue_.push_back({EventKind::KeyUp, -1, {}, key});
}

void Input::AddSource(std::unique_ptr<InputSource> source) {
    // Null is dropped here because BeginFrame calls Poll on the entries unchecked.
    if (source) sources_.push_back(std::move(source));
}

// The result points into states_, so it is invalid once a touch is added or erased.
Input::TouchState* Input::FindState(int fingerId) {
    for (TouchState& s : states_) {
        if (s.touch.fingerId == fingerId) return &s;
    }
    return nullptr;
}

bool Input::Apply(const Event& e) {
    switch (e.kind) {
        case EventKind::Down: {
            // Finger 0 also drives the mouse position, which is updated even if the event itself
            // then has to wait.
            if (e.fingerId == 0) mousePosition_ = e.position;
            TouchState* s = FindState(e.fingerId);
            if (s && s->touch.ended())
                return false;  // lifted this frame: the new touch starts next frame
            if (s) {           // a repeated down: only the position counts
                s->touch.position = e.position;
                return true;
            }
            TouchState fresh;
            fresh.touch.fingerId = e.fingerId;
            fresh.touch.phase = TouchPhase::Began;
            // With previous equal to the position, the new touch has no movement behind it.
            fresh.touch.position = fresh.touch.startPosition = fresh.previous = e.position;
            states_.push_back(fresh);
            return true;
        }
        case EventKind::Move: {
            if (e.fingerId == 0) mousePosition_ = e.position;
            TouchState* s = FindState(e.fingerId);
            if (!s) return true;                 // no finger down: nothing to move
            if (s->touch.ended()) return false;  // belongs after this frame's end
            s->touch.position = e.position;
            return true;
        }
        case EventKind::Up:
        case EventKind::Cancel: {
            TouchState* s = FindState(e.fingerId);
            if (!s) return true;
            // A Began touch must be seen for one frame before it ends, so a down and up queued
            // together read as Began, then Ended a frame later.
            if (s->touch.phase == TouchPhase::Began || s->touch.ended()) return false;
            if (e.kind == EventKind::Up) {
                s->touch.position = e.position;
                if (e.fingerId == 0) mousePosition_ = e.position;
            }
            s->touch.phase = e.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
        }
        case EventKind::CancelAll: {
            // Touches that only began this frame are cancelled next frame, after their Began.
            for (TouchState& s : states_) {
                if (s.touch.phase == TouchPhase::Began) {
                    // This goes to queue_ while BeginFrame loops over the swapped-out list, so the
                    // loop isn't disturbed and the cancel is met next frame.
                    queue_.push_back({EventKind::Cancel, s.touch.fingerId, {}, Key::Unknown});
                } else if (!s.touch.ended()) {
                    s.touch.phase = TouchPhase::Canceled;
                }
            }
            return true;
        }
        case EventKind::KeyDown: {
            KeyState& k = keys_[Index(e.key)];
            // A key has one edge per frame: a press after this frame's release waits, just as a
            // release after this frame's press does below.
            if (k.released) return false;
            if (k.held) return true;  // auto-repeat
            k.held = k.pressed = true;
            keyEdges_ = true;
            return true;
        }
        case EventKind::KeyUp: {
            KeyState& k = keys_[Index(e.key)];
            if (k.pressed) return false;
            // A release without a press is consumed and gives no released edge.
            if (!k.held) return true;
            k.held = false;
            k.released = true;
            keyEdges_ = true;
            return true;
        }
    }
    return true;
}

void Input::BeginFrame(Runtime& runtime) {
    // Polling comes before the queue is swapped out, so what the sources add now still counts for
    // this frame.
    for (auto& source : sources_) source->Poll(runtime, *this);

    // Last frame's ended touches are gone; the rest start the frame stationary.
    states_.erase(std::remove_if(states_.begin(), states_.end(),
                                 [](const TouchState& s) { return s.touch.ended(); }),
                  states_.end());
    // Leaving Began here is what lets a waiting up or cancel be applied below.
    for (TouchState& s : states_) {
        s.previous = s.touch.position;
        s.touch.phase = TouchPhase::Stationary;
    }
    if (keyEdges_) {
        for (KeyState& k : keys_) k.pressed = k.released = false;
        keyEdges_ = false;
    }

    // Apply what can happen this frame; a finger or key whose event must wait holds back all its
    // later events too, so their order is kept.
    // The scratch lists are members so a frame allocates nothing once they have grown.
    std::deque<Event>& pending = pendingScratch_;
    pending.swap(queue_);  // queue_ is now the empty scratch queue
    std::vector<int>& blockedFingers = blockedFingersScratch_;
    std::vector<Key>& blockedKeys = blockedKeysScratch_;
    blockedFingers.clear();
    blockedKeys.clear();
    bool blockAllFingers = false;
    // Down, up, down for one finger takes three frames: the first down applies and the up blocks
    // the rest; next frame the up applies and the second down is refused; in the third the ended
    // touch is erased and that down begins a new one.
    for (const Event& e : pending) {
        bool keyEvent = e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp;
        bool blocked;
        if (keyEvent) {
            blocked = std::find(blockedKeys.begin(), blockedKeys.end(), e.key) != blockedKeys.end();
        } else if (e.kind == EventKind::CancelAll) {
            // It concerns every finger, so it can't overtake a waiting event of any of them, and
            // once it waits, later finger events wait too. Keys are unaffected.
            blocked = blockAllFingers || !blockedFingers.empty();
        } else {
            blocked = blockAllFingers || std::find(blockedFingers.begin(), blockedFingers.end(),
                                                   e.fingerId) != blockedFingers.end();
        }
        // A blocked event never reaches Apply, which might otherwise accept it out of order.
        if (!blocked && Apply(e)) continue;
        queue_.push_back(e);
        if (keyEvent) {
            blockedKeys.push_back(e.key);
        } else if (e.kind == EventKind::CancelAll) {
            blockAllFingers = true;
        } else {
            blockedFingers.push_back(e.fingerId);
        }
    }
    pending.clear();

    float dt = runtime.time().unscaledDeltaTime();
    touches_.clear();
    for (TouchState& s : states_) {
        Touch& t = s.touch;
        if (t.phase == TouchPhase::Began) {
            t.deltaPosition = {};
            t.duration = 0.0f;
        } else {
            t.deltaPosition = t.position - s.previous;
            t.duration += dt;
            // Compares with last frame's end, so merged moves count once: from x 100 to 130 to 150
            // is one Moved with a delta of 50, and a move out and back stays Stationary. Began,
            // Ended and Canceled are kept.
            if (t.phase == TouchPhase::Stationary && !(t.position == s.previous))
                t.phase = TouchPhase::Moved;
        }
        touches_.push_back(t);
    }
}

}  // namespace engine::input
