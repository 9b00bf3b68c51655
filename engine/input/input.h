#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/core/vec.h"
#include "engine/input/input_source.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace engine {
class Runtime;
}

namespace engine::input {

// Touches and keys, as the game reads them during a frame.
//
// Raw events (finger down / move / up / cancel, key down / up) are queued by sources and tests
// at any time and turned into the frame's state in BeginFrame, which the runtime calls before
// any component runs. Each touch and key has one phase per frame, so nothing is lost when a
// finger goes down and up between two frames: events that would give a finger or key a second
// phase in the same frame (an up after this frame's down, a down after this frame's up) wait
// for the next frame, as do the events behind them for that finger or key. Moves in one frame
// merge into one.
//
// Positions are screen pixels (the game area, origin bottom-left, y up).
class Input : public System {
  public:
    Input() = default;
    ~Input() override;

    // The runtime's input system, or null.
    static Input* Of(const Runtime& runtime);

    // --- What the game reads ---
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // By index in touches(), or null when out of range.
    const Touch* GetTouch(int index) const;
    const Touch* FindTouch(int fingerId) const;

    bool GetKey(Key key) const { return keys_[Index(key)].held; }
    bool GetKeyDown(Key key) const { return keys_[Index(key)].pressed; }
    bool GetKeyUp(Key key) const { return keys_[Index(key)].released; }
    // The back key (Escape or the phone's back key) went down this frame.
    bool backPressed() const { return GetKeyDown(Key::Escape) || GetKeyDown(Key::Back); }

    // Where the mouse pointer was last seen, pressed or not (screen pixels); nothing before
    // the first mouse event.
    std::optional<Vec2> mousePosition() const { return mousePosition_; }

    // Size of the game area in pixels, kept up to date by whoever owns the window.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    // --- Raw events, applied at the next BeginFrame ---
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId, Vec2 position);
    void FingerCancel(int fingerId);
    // Cancels every touch that is down (focus lost).
    void CancelAll();
    void KeyDown(Key key);
    void KeyUp(Key key);
    void MouseHover(Vec2 position) { mousePosition_ = position; }
    std::size_t pendingEvents() const { return queue_.size(); }

    // Sources are polled, in the order added, at the start of every BeginFrame.
    void AddSource(std::unique_ptr<InputSource> source);
    template <class T>
    T* FindSource() const {
        for (const auto& s : sources_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }

    void BeginFrame(Runtime& runtime) override;

  private:
    enum class EventKind : std::uint8_t { Down, Move, Up, Cancel, CancelAll, KeyDown, KeyUp };
    struct Event {
        EventKind kind;
        int fingerId;
        Vec2 position;
        Key key;
    };
    struct KeyState {
        bool held = false, pressed = false, released = false;
    };
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    struct TouchState {
        Touch touch;
        Vec2 previous;  // position at the end of last frame
    };
    TouchState* FindState(int fingerId);
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const Event& e);

    std::vector<std::unique_ptr<InputSource>> sources_;
    std::deque<Event> queue_;
    std::deque<Event> pendingScratch_;
    std::vector<int> blockedFingersScratch_;
    std::vector<Key> blockedKeysScratch_;
    std::vector<TouchState> states_;  // in the order the fingers went down
    std::vector<Touch> touches_;      // the frame's view of states_
    std::array<KeyState, KEY_COUNT> keys_{};
    bool keyEdges_ = false;  // some key was pressed or released this frame: cleared at the next
    std::optional<Vec2> mousePosition_;
    int screenWidth_ = 720;
    int screenHeight_ = 1280;
};

}  // namespace engine::input
