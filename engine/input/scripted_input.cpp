/*
 * Turns a JSON script into a flat, time-sorted list of touch and key events and replays it into
 * Input as the clock advances. Parse validates each entry and expands taps, drags and key presses
 * into their basic downs, moves and ups, so playback needs no knowledge of gestures. Load runs
 * Parse on a file's text and hands the result to SetEvents, which rewinds playback. Poll then
 * moves a cursor forward through the list, delivering what is due and remembering where each
 * finger last was.
 */
#include "engine/input/scripted_input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/bounded_file.h"

namespace engine::input {

namespace {

// Spaces the default drag moves and delays the lift after a drag: the default 0.25 s drag gets 15
// moves, one per 1/60 s.
constexpr double MOVE_STEP = 1.0 / 60.0;
constexpr double TAP_LENGTH = 0.05;
constexpr double DEFAULT_DRAG = 0.25;
// Events are due when the frame's clock reaches them; the slack absorbs the rounding of
// 1/60 s frames so "t": 0.5 lands in frame 30, not 31.
constexpr double TIME_SLACK = 1e-6;

using Json = nlohmann::json;

// Returns false so a caller can report and leave in one statement. The index counts from 0, and a
// null error just drops the message.
bool Fail(std::string* error, std::size_t index, const std::string& why) {
    if (error) *error = "event " + std::to_string(index) + ": " + why;
    return false;
}

// A missing or non-numeric field leaves out untouched, so whatever default the caller put there
// survives.
bool Number(const Json& e, const char* field, double& out) {
    auto it = e.find(field);
    if (it == e.end() || !it->is_number()) return false;
    out = it->get<double>();
    return std::isfinite(out);
}

// A coordinate inside the bounds a screen can have (the game area is at most a few thousand
// pixels; a little room either side for drags that leave it).
bool Coordinate(const Json& e, const char* field, double& out) {
    // The limit is inclusive on both sides of zero, so negative coordinates pass as well.
    return Number(e, field, out) && std::fabs(out) <= ScriptedInput::MAX_COORDINATE;
}

// A whole number in [low, high]; 2^32 is not finger 0 and 1e9 is not a count of steps.
bool Whole(const Json& e, const char* field, double low, double high, int& out) {
    double value = 0;
    // The range is checked before the cast below, because converting a double that does not fit an
    // int is undefined. 2.0 passes as 2, while 2.5 fails the floor comparison.
    if (!Number(e, field, value) || value != std::floor(value) || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

// Events collect in a local list and replace out only at the end, so a script that fails halfway
// leaves the caller's list as it was.
bool ScriptedInput::Parse(std::string_view json, std::vector<Event>& out, std::string* error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, tested next,
    // instead of a throw.
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        if (error) *error = "not valid JSON";
        return false;
    }
    // Unwraps the object form. An object without "events" stays an object and is refused by the
    // array check.
    if (doc.is_object() && doc.contains("events")) doc = doc["events"];
    if (!doc.is_array()) {
        if (error) *error = "expected a list of events";
        return false;
    }
    // Counts the entries as written, before any are expanded, so an oversized list is refused
    // without walking it.
    if (doc.size() > MAX_EVENTS) {
        if (error) *error = "more than " + std::to_string(MAX_EVENTS) + " events";
        return false;
    }
    std::vector<Event> events;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const Json& e = doc[i];
        if (!e.is_object()) return Fail(error, i, "not an object");
        double t = 0;
        if (!Number(e, "t", t) || t < 0 || t > MAX_SECONDS)
            return Fail(error, i, "needs a time \"t\" of 0 to " + std::to_string(int(MAX_SECONDS)) + " seconds");
        if (!e.contains("type") || !e["type"].is_string())
            return Fail(error, i, "needs a \"type\"");
        std::string type = e["type"].get<std::string>();
        int finger = 0;
        if (e.contains("finger") && !Whole(e, "finger", 0, MAX_FINGER, finger)) {
            return Fail(error, i, "\"finger\" must be a whole number from 0 to " + std::to_string(MAX_FINGER));
        }
        // Checked whatever the type is, so a bad "x" fails even on an event that ignores it. The
        // branches below can then read coordinates with plain Number, the bounds being settled
        // here.
        for (const char* field : {"x", "y", "toX", "toY"}) {
            double value = 0;
            if (e.contains(field) && !Coordinate(e, field, value)) {
                return Fail(error, i, std::string("\"") + field + "\" must be a number within " +
                                          std::to_string(int(MAX_COORDINATE)) + " pixels");
            }
        }
        double x = 0, y = 0;
        // Both are needed: an "up" with only "x" counts as having no position.
        bool hasXY = Number(e, "x", x) && Number(e, "y", y);
        // Stamps each expanded event with the finger of the current entry, so all parts of a tap
        // or drag belong to the same finger.
        auto add = [&](double at, Type kind, Vec2 p, bool withPosition, Key key = Key::Unknown) {
            events.push_back({at, kind, finger, p, withPosition, key});
        };
        Vec2 p{static_cast<float>(x), static_cast<float>(y)};

        if (type == "down" || type == "move") {
            if (!hasXY) return Fail(error, i, "\"" + type + "\" needs \"x\" and \"y\"");
            add(t, type == "down" ? Type::Down : Type::Move, p, true);
        } else if (type == "up") {
            // Without coordinates the event is marked as having no position, and Poll fills in the
            // finger's last one.
            add(t, Type::Up, p, hasXY);
        } else if (type == "cancel") {
            add(t, Type::Cancel, {}, false);
        } else if (type == "tap") {
            if (!hasXY) return Fail(error, i, "\"tap\" needs \"x\" and \"y\"");
            add(t, Type::Down, p, true);
            add(t + TAP_LENGTH, Type::Up, p, true);
        } else if (type == "drag") {
            double toX = 0, toY = 0, duration = DEFAULT_DRAG;
            if (!hasXY || !Number(e, "toX", toX) || !Number(e, "toY", toY)) {
                return Fail(error, i, "\"drag\" needs \"x\", \"y\", \"toX\" and \"toY\"");
            }
            if (e.contains("duration") &&
                (!Number(e, "duration", duration) || duration <= 0 || duration > MAX_DRAG_SECONDS)) {
                return Fail(error, i, "\"duration\" must be above 0 and at most " +
                                          std::to_string(int(MAX_DRAG_SECONDS)) + " seconds");
            }
            // Rounds to the nearest whole step, with at least one so that the move loop reaches
            // the end point: a 0.005 s drag is 0.3 steps, which rounds to 0 and becomes 1. An
            // explicit "steps" replaces this number.
            int steps = std::max(1, static_cast<int>(std::lround(duration / MOVE_STEP)));
            if (e.contains("steps") && !Whole(e, "steps", 1, MAX_DRAG_STEPS, steps)) {
                return Fail(error, i, "\"steps\" must be a whole number from 1 to " + std::to_string(MAX_DRAG_STEPS));
            }
            // Many drags of many steps each would still add up; the whole script is capped too.
            if (events.size() + static_cast<std::size_t>(steps) > MAX_EVENTS) {
                if (error) *error = "more than " + std::to_string(MAX_EVENTS) + " events once drags are spread out";
                return false;
            }
            Vec2 to{static_cast<float>(toX), static_cast<float>(toY)};
            add(t, Type::Down, p, true);
            // Starts at 1 because the down already covers the start point. Each time is worked out
            // from k rather than accumulated, so rounding does not build up. With x 100 to 600
            // over 0.5 s in 30 steps, k = 15 gives f = 0.5: x = 350 at t + 0.25.
            for (int k = 1; k <= steps; ++k) {
                float f = static_cast<float>(k) / steps;
                add(t + duration * k / steps, Type::Move, Vec2::Lerp(p, to, f), true);
            }
            add(t + duration + MOVE_STEP, Type::Up, to, true);
        } else if (type == "key" || type == "keydown" || type == "keyup") {
            if (!e.contains("key") || !e["key"].is_string())
                return Fail(error, i, "\"" + type + "\" needs a \"key\"");
            std::string name = e["key"].get<std::string>();
            auto key = KeyFromName(name);
            if (!key) return Fail(error, i, "unknown key \"" + name + "\"");
            // A plain "key" passes both tests and adds a down and an up at the same time. The
            // stable sort keeps them in that order, and Poll delivers both in one call.
            if (type != "keyup") add(t, Type::KeyDown, {}, false, *key);
            if (type != "keydown") add(t, Type::KeyUp, {}, false, *key);
        } else {
            return Fail(error, i, "unknown type \"" + type + "\"");
        }
    }
    // Time order; file order (and expansion order) among equal times.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.t < b.t; });
    out = std::move(events);
    return true;
}

// Events already loaded, and the progress through them, stay as they are when reading or parsing
// fails. SetEvents runs only after both succeed.
bool ScriptedInput::Load(const std::filesystem::path& file, std::string* error) {
    platform::ReadFailure failure;
    auto text = platform::ReadBoundedText(file, platform::FileCaps::SCRIPTED_INPUT, &failure);
    if (!text) {
        if (error) *error = "cannot read " + failure.message;
        return false;
    }
    std::vector<Event> events;
    std::string why;
    if (!Parse(*text, events, &why)) {
        if (error) *error = file.string() + ": " + why;
        return false;
    }
    SetEvents(std::move(events));
    return true;
}

void ScriptedInput::SetEvents(std::vector<Event> events) {
    // Poll stops at the first event not yet due, so an unsorted list would hold back earlier
    // events behind a later one. Lists from Parse are already in order, and the stable sort leaves
    // them unchanged.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.t < b.t; });
    events_ = std::move(events);
    // Playback restarts from the first event, with no finger positions carried over from the
    // previous script.
    next_ = 0;
    lastPosition_.clear();
}

void ScriptedInput::Poll(Runtime& runtime, Input& input) {
    double now = runtime.time().unscaledTime() + TIME_SLACK;
    // Delivers everything that is due, so a long frame catches up on several events in one call,
    // still in order.
    while (next_ < events_.size() && events_[next_].t <= now) {
        const Event& e = events_[next_++];
        Vec2 at = e.position;
        if (e.hasPosition) {
            // Kept in script coordinates, before the flip, so a later event without a position is
            // converted with the screen height of its own moment.
            lastPosition_[e.finger] = at;
        } else if (auto it = lastPosition_.find(e.finger); it != lastPosition_.end()) {
            at = it->second;  // an "up" without coordinates lifts where the finger last was
        }
        // Screenshot pixels (y down) -> screen pixels (y up).
        Vec2 screen{at.x, static_cast<float>(input.screenHeight()) - at.y};
        switch (e.type) {
            case Type::Down:
                input.FingerDown(e.finger, screen);
                break;
            case Type::Move:
                input.FingerMove(e.finger, screen);
                break;
            case Type::Up:
                input.FingerUp(e.finger, screen);
                break;
            case Type::Cancel:
                input.FingerCancel(e.finger);
                break;
            case Type::KeyDown:
                input.KeyDown(e.key);
                break;
            case Type::KeyUp:
                input.KeyUp(e.key);
                break;
        }
    }
}

}  // namespace engine::input
