// Scripted input that would cost more than its length: refused with the event and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/scripted_input.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine::input {
namespace {

// Feeds Parse one script per case and asks for a false result plus an error text that contains the
// expected part. Each script has one number that is out of range, or a fraction where a whole
// number is needed. The event index counts list entries from 0, so the bad second entry of the
// last case is event 1.
TEST(ScriptedInputBounds, HostileNumbersAreRefusedByField) {
    struct Case {
        const char* script;
        const char* expected;
    };
    const Case cases[] = {
        // 4 GB of moves, then bad_alloc.
        {R"([{"t": 0, "type": "drag", "x": 1, "y": 1, "toX": 2, "toY": 2, "steps": 1e9}])",
         "event 0: \"steps\" must be a whole number from 1 to 100000"},
        {R"([{"t": 0, "type": "drag", "x": 1, "y": 1, "toX": 2, "toY": 2, "duration": 1e7}])",
         "event 0: \"duration\" must be above 0 and at most 3600 seconds"},
        {R"([{"t": 0, "type": "drag", "x": 1, "y": 1, "toX": 2, "toY": 2, "steps": 2.5}])",
         "event 0: \"steps\" must be a whole number"},
        // 2^32 was taken as finger 0.
        {R"([{"t": 0, "type": "down", "x": 1, "y": 1, "finger": 4294967296}])",
         "event 0: \"finger\" must be a whole number from 0 to 63"},
        {R"([{"t": 0, "type": "down", "x": 1, "y": 1, "finger": 1.5}])", "\"finger\" must be a whole number"},
        {R"([{"t": 0, "type": "tap", "x": 1e30, "y": 1}])", "event 0: \"x\" must be a number within 100000 pixels"},
        {R"([{"t": 0, "type": "drag", "x": 1, "y": 1, "toX": 2, "toY": -1e9}])",
         "event 0: \"toY\" must be a number within 100000 pixels"},
        {R"([{"t": 0, "type": "tap", "x": 1, "y": 1}, {"t": 1e300, "type": "tap", "x": 1, "y": 1}])",
         "event 1: needs a time \"t\" of 0 to 86400 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<ScriptedInput::Event> events;
        std::string error;
        EXPECT_FALSE(ScriptedInput::Parse(c.script, events, &error));
        // Only a substring has to match, so a case may leave out the event prefix or stop before
        // the allowed range.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(ScriptedInputBounds, ManyDragsAddUpToTheEventCap) {
    // Twenty drags of the most steps each: allowed one by one, too many together.
    std::string script = "[";
    // Twenty times 100000 moves make 2000000, twice the cap even before the downs and ups. The
    // comma goes in front of each entry but the first, since JSON allows none at the end.
    for (int i = 0; i < 20; ++i) {
        script += std::string(i ? "," : "") +
                  R"({"t": 0, "type": "drag", "x": 1, "y": 1, "toX": 2, "toY": 2, "steps": 100000})";
    }
    script += "]";
    std::vector<ScriptedInput::Event> events;
    std::string error;
    EXPECT_FALSE(ScriptedInput::Parse(script, events, &error));
    EXPECT_NE(error.find("more than 1000000 events once drags are spread out"), std::string::npos) << error;
    // A single drag at the upper limits, 100000 steps and finger 63, still passes. The vector is
    // the one from the refused parse, so the exact count below also shows that nothing is left
    // over in it.
    EXPECT_TRUE(ScriptedInput::Parse(
        R"([{"t": 0, "type": "drag", "x": 1, "y": 1, "toX": 2, "toY": 2, "steps": 100000, "finger": 63}])", events,
        &error))
        << error;
    // One down, 100000 moves and one up.
    EXPECT_EQ(events.size(), 100002u);
}

TEST(ScriptedInputBounds, OnlyARegularFileOfBoundedSizeIsRead) {
    test::TempFolder tmp;
    ScriptedInput input;
    std::string error;
    // /dev/zero has no end, so reading it to the end would never finish. The kind of file has to
    // be checked through the link, before any reading.
    std::filesystem::create_symlink("/dev/zero", tmp.path() / "zero.json");
    EXPECT_FALSE(input.Load(tmp.path() / "zero.json", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // A folder exists too, so a check for existence alone would let it through.
    std::filesystem::create_directory(tmp.path() / "folder.json");
    EXPECT_FALSE(input.Load(tmp.path() / "folder.json", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::input
