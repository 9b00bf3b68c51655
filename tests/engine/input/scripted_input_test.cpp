// The scripted input source: file format, expansion of taps and drags, timing and coordinates.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"

namespace engine::input {
namespace {

using Type = ScriptedInput::Type;

// One drag entry becomes 1 down + 3 moves + 1 up = 5 events, all with the entry's finger. The
// first move comes one interval after the down and the last lands exactly on the target.
TEST(ScriptedInputTest, DragExpandsIntoDownEvenMovesAndALaterUp) {
    std::vector<ScriptedInput::Event> events;
    std::string error;
    ASSERT_TRUE(ScriptedInput::Parse(
        R"([{"t": 1.0, "type": "drag", "x": 0, "y": 0, "toX": 300, "toY": 600, "duration": 0.3, "steps": 3,
              "finger": 2}])",
        events, &error))
        << error;
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].type, Type::Down);
    EXPECT_DOUBLE_EQ(events[0].t, 1.0);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(events[k].type, Type::Move);
        // The duration is split evenly: 0.3 s over 3 steps is 0.1 s each, so move 2 comes at 1.2 s
        // at (200, 400). The tolerance allows for rounding in the sums.
        EXPECT_NEAR(events[k].t, 1.0 + 0.1 * k, 1e-9);
        EXPECT_FLOAT_EQ(events[k].position.x, 100.0f * k);
        EXPECT_FLOAT_EQ(events[k].position.y, 200.0f * k);
    }
    EXPECT_EQ(events[4].type, Type::Up);
    // The up comes 1/60 s after the last move, so at 60 frames per second the last move gets a
    // frame of its own instead of merging into Ended.
    EXPECT_NEAR(events[4].t, 1.3 + 1.0 / 60.0, 1e-9);
    for (const auto& e : events) EXPECT_EQ(e.finger, 2);
}

// The list may also sit under "events" in an object, and the error argument may be left out.
TEST(ScriptedInputTest, EventsAreSortedByTimeKeepingFileOrderForTies) {
    std::vector<ScriptedInput::Event> events;
    ASSERT_TRUE(ScriptedInput::Parse(R"({"events": [
        {"t": 2, "type": "key", "key": "Space"},
        {"t": 1, "type": "down", "x": 1, "y": 1},
        {"t": 1, "type": "keydown", "key": "back"}]})",
                                     events));
    // The key entry counts twice, as a press and a release: 2 + 1 + 1 = 4. The two entries at t =
    // 1 must keep their file order, which takes a stable sort.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, Type::Down);
    EXPECT_EQ(events[1].type, Type::KeyDown);
    EXPECT_EQ(events[1].key, Key::Back);
    EXPECT_EQ(events[2].type, Type::KeyDown);
    EXPECT_EQ(events[3].type, Type::KeyUp);
    EXPECT_EQ(events[3].key, Key::Space);
}

// mentions is a part of the error text that has to appear, not the whole message.
struct BadScript {
    const char* json;
    const char* mentions;
};

// Each script breaks one rule. In the "jump" case the valid key entry before it stands for two
// events, yet the error says event 1: the index counts entries in the file, not expanded events.
TEST(ScriptedInputTest, MalformedScriptsAreRefusedWithTheReason) {
    const BadScript cases[] = {
        {"{ not json", "JSON"},
        {R"({"t": 1})", "list"},
        {R"([{"type": "down", "x": 1, "y": 1}])", "event 0"},
        {R"([{"t": -1, "type": "down", "x": 1, "y": 1}])", "\"t\""},
        {R"([{"t": 0, "type": "key", "key": "back"}, {"t": 1, "type": "jump"}])",
         "event 1: unknown type"},
        {R"([{"t": 0, "type": "key", "key": "Hyper"}])", "unknown key"},
        {R"([{"t": 0, "type": "down", "x": 1}])", "\"x\" and \"y\""},
        {R"([{"t": 0, "type": "drag", "x": 1, "y": 1}])", "toX"},
        {R"([{"t": 0, "type": "drag", "x": 1, "y": 1, "toX": 2, "toY": 2, "duration": 0}])",
         "duration"},
        {R"([{"t": 0, "type": "tap", "x": 1, "y": 1, "finger": -1}])", "finger"},
    };
    for (const BadScript& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<ScriptedInput::Event> events;
        std::string error;
        EXPECT_FALSE(ScriptedInput::Parse(c.json, events, &error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    ScriptedInput script;
    std::string error;
    // A file that can't be opened has to be named in the error.
    EXPECT_FALSE(script.Load("/nonexistent/input.json", &error));
    EXPECT_NE(error.find("/nonexistent/input.json"), std::string::npos);
}

// Runs a script at 60 frames per second on a 720 × 1280 game area and records, frame by frame,
// what finger 0 and the back key did.
TEST(ScriptedInputTest, RunsOnTheFrameClockWithScreenshotCoordinatesFlippedToScreenPixels) {
    Runtime runtime{Runtime::Options{true, 1, -1}};
    Input& input = runtime.AddSystem(std::make_unique<Input>());
    // The height is needed for the flip: a script's y counts down from the top, so y = 200 becomes
    // 1280 - 200 = 1080.
    input.SetScreenSize(720, 1280);
    auto script = std::make_unique<ScriptedInput>();
    std::vector<ScriptedInput::Event> events;
    ASSERT_TRUE(ScriptedInput::Parse(R"([
        {"t": 0.1, "type": "down", "x": 100, "y": 200},
        {"t": 0.2, "type": "up"},
        {"t": 0.3, "type": "key", "key": "back"},
        {"t": 0.5, "type": "drag", "x": 0, "y": 1280, "toX": 720, "toY": 0, "duration": 0.1, "steps": 2}
    ])",
                                     events));
    script->SetEvents(events);
    // Taken before the move, since script is empty afterwards. The pointer stays usable only while
    // input keeps the source alive.
    ScriptedInput* source = script.get();
    input.AddSource(std::move(script));

    std::map<long, std::string> seen;  // frame -> what happened
    for (long frame = 1; frame <= 40; ++frame) {
        runtime.StepFrames(1);
        std::string what;
        // Stationary frames are left out, so the map holds only the frames in which something
        // changed.
        if (const Touch* t = input.FindTouch(0); t && t->phase != TouchPhase::Stationary) {
            what = std::string(TouchPhaseName(t->phase)) + "@" +
                   std::to_string(static_cast<int>(t->position.x)) + "," +
                   std::to_string(static_cast<int>(t->position.y));
        }
        if (input.backPressed()) what += "back";
        if (!what.empty()) seen[frame] = what;
    }
    // Frame = t × 60: the drag starts at 0.5 s (frame 30), moves at 0.55 s and 0.6 s (33 and 36)
    // and lifts 1/60 s later (37). Its y runs from 1280 to 0 in the script and so from 0 to 1280
    // on screen.
    const std::map<long, std::string> expected = {
        {6, "Began@100,1080"},   // t = 0.1 is frame 6; y 200 from the top is 1080 from the bottom
        {12, "Ended@100,1080"},  // an up without coordinates lifts where the finger was
        {18, "back"},           {30, "Began@0,0"},      {33, "Moved@360,640"},
        {36, "Moved@720,1280"}, {37, "Ended@720,1280"},
    };
    // Comparing whole maps also catches events in frames where none should be.
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(source->finished());
}

}  // namespace
}  // namespace engine::input
