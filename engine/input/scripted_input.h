#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.h"
#include "engine/input/input_source.h"
#include "engine/input/key.h"

namespace engine::input {

// Timed touch and key events read from a file, for headless runs (`--input FILE`) and tests.
//
// The file is a JSON list of events, or an object {"events": [...]}. Each event has "t", the
// time in seconds since the run started (unscaled, so a paused game still receives input),
// and a "type":
//   {"t": 1.0, "type": "down", "x": 360, "y": 900}        finger goes down
//   {"t": 1.1, "type": "move", "x": 380, "y": 880}        finger moves
//   {"t": 1.2, "type": "up",   "x": 380, "y": 880}        finger lifts ("x"/"y" optional:
//                                                         where it last was)
//   {"t": 1.3, "type": "cancel"}                          the system takes the finger away
//   {"t": 2.0, "type": "key", "key": "back"}              a key pressed and released
//   {"t": 2.5, "type": "keydown", "key": "Space"}         a key held from here ...
//   {"t": 3.0, "type": "keyup", "key": "Space"}           ... to here
//   {"t": 4.0, "type": "drag", "x": 100, "y": 1000, "toX": 600, "toY": 300,
//    "duration": 0.5, "steps": 30}                        down, `steps` moves spread evenly
//                                                         over `duration` (default 0.25 s;
//                                                         steps default one per 1/60 s), and
//                                                         the up 1/60 s after the last move
//   {"t": 5.0, "type": "tap", "x": 360, "y": 640}         down, then up 0.05 s later
// "finger" (default 0, the mouse) picks the finger, so scripts can hold several at once.
// Key names are those of KeyFromName ("back" is the back key, "Escape" also means back).
//
// Coordinates are pixels of the game area as a screenshot shows it: origin at the top-left
// corner, y down (the touches the game reads are y up; the conversion uses the screen height
// at the moment the event is delivered). Events are delivered in the first frame whose time
// has reached theirs, in time order (file order among equal times).
//
// Bounded, so a script can never cost more than its own length suggests: at most MAX_EVENTS
// events after drags are spread out, drags of at most MAX_DRAG_STEPS moves over at most
// MAX_DRAG_SECONDS, times up to MAX_SECONDS, fingers 0 to MAX_FINGER (whole numbers only) and
// coordinates within MAX_COORDINATE pixels.
class ScriptedInput : public InputSource {
  public:
    static constexpr std::size_t MAX_EVENTS = 1'000'000;
    static constexpr int MAX_DRAG_STEPS = 100'000;
    static constexpr double MAX_DRAG_SECONDS = 3600.0;
    static constexpr double MAX_SECONDS = 86400.0;
    static constexpr int MAX_FINGER = 63;
    static constexpr double MAX_COORDINATE = 100'000.0;

    enum class Type { Down, Move, Up, Cancel, KeyDown, KeyUp };
    struct Event {
        double t = 0.0;
        Type type = Type::Down;
        int finger = 0;
        Vec2 position;  // game-area pixels, top-left origin
        bool hasPosition = false;
        Key key = Key::Unknown;
    };

    // Parses a script; false with a reason (the event's index and what is wrong) on any error.
    static bool Parse(std::string_view json, std::vector<Event>& out, std::string* error = nullptr);
    // Reads and parses a file.
    bool Load(const std::filesystem::path& file, std::string* error = nullptr);
    void SetEvents(std::vector<Event> events);

    const std::vector<Event>& events() const { return events_; }
    std::size_t delivered() const { return next_; }
    bool finished() const { return next_ >= events_.size(); }
    // Time of the last event, 0 for an empty script.
    double duration() const { return events_.empty() ? 0.0 : events_.back().t; }

    void Poll(Runtime& runtime, Input& input) override;

  private:
    std::vector<Event> events_;
    std::size_t next_ = 0;
    std::map<int, Vec2> lastPosition_;  // per finger, script coordinates
};

}  // namespace engine::input
