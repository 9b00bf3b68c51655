// Hostile level files: numbers that would hang a loop, overflow a count or break Box2D, lists
// that would cost minutes a frame, and names that are not the level's. Each is refused with its
// field, and the game shows the refusal on the level's screen instead of building it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/ui/label.h"
#include "menus/coming_soon_scene.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

// Not valid JSON until Level() has dealt with the PLANKS and ATTACHMENTS marks. The positions
// matter to the messages expected below: part 0 is the Plus, part 1 the marble, part 2 the plank,
// and there is already one attachment.
constexpr const char* VALID = R"({
  "scene": "Level.004", "levelNum": 4, "yellowBallTarget": 1, "initialTwoSidedSwitchCount": 1,
  "initialRedirectorCount": 1, "piecesToUseGoal": 1, "maxRunSeconds": 7.5,
  "parts": [{"type": "Plus", "x": 0, "y": 1, "secondsPerRotation": 4}, {"type": "Ball", "x": 0, "y": 1.5},
            {"type": "Plank", "from": [0, 0], "to": [1, -0.2]}, PLANKS],
  "attachments": [[0, 0.5], ATTACHMENTS],
  "solution": [{"attachment": 0, "piece": "Switch.TwoSided", "cycles": 1}]
})";

// VALID with the two list tails filled in: `planks` more parts (as given), `attachments` more
// attachment points.
std::string Level(const std::string& extraPart = "", int extraParts = 0, int extraAttachments = 0) {
    std::string text = VALID;
    std::string parts, points;
    for (int i = 0; i < extraParts; ++i) parts += (i ? ", " : "") + extraPart;
    for (int i = 0; i < extraAttachments; ++i) points += (i ? ", " : "") + std::string("[0.1, 0.2]");
    // Starting two characters before the mark takes the comma and the blank with it, so "[0, 0.5],
    // ATTACHMENTS" becomes "[0, 0.5]" and no trailing comma is left in the list.
    auto fill = [&](const std::string& mark, const std::string& with) {
        auto at = text.find(mark);
        // An empty tail also drops the comma before the mark.
        if (with.empty()) text.replace(at - 2, mark.size() + 2, "");
        else text.replace(at, mark.size(), with);
    };
    fill("PLANKS", parts);
    fill("ATTACHMENTS", points);
    return text;
}

// Fails the test if the text is accepted, and hands back the parser's message for the caller to
// search.
std::string Refusal(const std::string& text) {
    std::string error;
    EXPECT_FALSE(ParseLevelFile(text, &error).has_value());
    return error;
}

// The ground for the refusals below: if the base file were itself refused, they would prove
// nothing. The second text also shows that long lists are fine below the caps, with 403 parts of
// at most 500 and 91 attachments of at most 100.
TEST(LevelFileLimits, TheBaseFileIsValid) {
    std::string error;
    EXPECT_TRUE(ParseLevelFile(Level(), &error).has_value()) << error;
    EXPECT_TRUE(ParseLevelFile(Level(R"({"type": "Peg", "x": 0, "y": 0})", 400, 90), &error)) << error;
}

// Each case swaps one piece of the valid file, so the refusal can only come from that piece. The
// values reach beyond what a number type holds as well: 1e39 does not fit a float, though a double
// holds it.
TEST(LevelFileLimits, NumbersOutOfUsableRangesAreRefusedByField) {
    struct Case {
        std::string from, to, expected;
    };
    const Case cases[] = {
        // A float loop subtracting 360 per turn would never end.
        {"\"secondsPerRotation\": 4", "\"secondsPerRotation\": 1e-10",
         "level.parts[0].secondsPerRotation: must be a number from 0.1 to 600"},
        // Box2D asserts on positions that large.
        {"\"x\": 0, \"y\": 1,", "\"x\": 1e300, \"y\": 1,", "level.parts[0].x: must be a number from -50 to 50"},
        {"\"from\": [0, 0]", "\"from\": [0, -1e39]", "level.parts[2].from[1]: must be a number from -50 to 50"},
        {"[0, 0.5]", "[1e20, 0.5]", "level.attachments[0][0]: must be a number from -50 to 50"},
        // Counts that overflow when added up.
        {"\"initialRedirectorCount\": 1", "\"initialRedirectorCount\": 2e9",
         "level.initialRedirectorCount: must be a number from 0 to 100"},
        {"\"yellowBallTarget\": 1", "\"yellowBallTarget\": -1",
         "level.yellowBallTarget: must be a number from 0 to 100"},
        // The checker turns a piece this many times.
        {"\"cycles\": 1", "\"cycles\": 2e9", "level.solution[0].cycles: must be a number from 0 to 100"},
        {"\"maxRunSeconds\": 7.5", "\"maxRunSeconds\": 1e30",
         "level.maxRunSeconds: must be a number from 0.1 to 300"},
        // Whole numbers stay whole.
        {"\"levelNum\": 4", "\"levelNum\": 4.5", "level.levelNum: must be a whole number"},
        {"\"cycles\": 1", "\"cycles\": 1.25", "level.solution[0].cycles: must be a whole number"},
        {"\"attachment\": 0", "\"attachment\": 0.5", "level.solution[0].attachment: must be a whole number"},
        // Only the catalogue's scene of the level's number.
        {"\"scene\": \"Level.004\"", "\"scene\": \"Menu.Main\"",
         "level.scene: must be \"Level.004\", the scene of level 4"},
        {"\"scene\": \"Level.004\"", "\"scene\": \"Level.005\"", "level.scene: must be \"Level.004\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = Level();
        // Takes the first match, so the text searched for has to be specific: the comma after
        // "\"y\": 1" picks the Plus, since the marble's y goes on as 1.5.
        auto at = text.find(c.from);
        // Catches a case whose text no longer occurs in VALID after an edit there.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        EXPECT_NE(Refusal(text).find(c.expected), std::string::npos) << Refusal(text);
    }
}

// The counts in the messages include what the base file holds: 50,000 planks and its three parts
// make 50003. In the third case the list is short enough, with 103 parts, but the base file's
// marble makes 101 of them; the added ones fill places 3 to 102, so the last is the one refused.
TEST(LevelFileLimits, ListsBeyondTheirCapsAreRefusedBeforeTheyAreBuilt) {
    struct Case {
        const char* what;
        std::string part;
        int parts, attachments;
        std::string expected;
    };
    const std::string plank = R"({"type": "Plank", "from": [0, 0], "to": [1, 0]})";
    const std::string marble = R"({"type": "Ball", "x": 0, "y": 0})";
    const Case cases[] = {
        {"50,000 overlapping planks", plank, 50000, 0, "level.parts: has 50003 entries; at most 500"},
        {"thousands of marbles", marble, 2000, 0, "level.parts: has 2003 entries"},
        {"101 marbles among few parts", marble, 100, 0,
         "level.parts[102]: one marble too many: at most 100"},
        {"20,000 attachment points", "", 0, 20000, "level.attachments: has 20001 entries; at most 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second parse, for the message, runs only when the check fails.
        EXPECT_NE(Refusal(Level(c.part, c.parts, c.attachments)).find(c.expected), std::string::npos)
            << Refusal(Level(c.part, c.parts, c.attachments));
    }
}

class RefusedLevels : public LevelFixture {};

TEST_F(RefusedLevels, TheLevelsScreenSaysWhyAndAMenuNameIsNeverTaken) {
    engine::test::TempFolder folder;
    std::string bad = Level();
    // The lengths 23, 9 and 13 are those of the texts being replaced and have to change with them.
    // Scene and number move to 11 together, so the rotation time is the only thing wrong with the
    // file.
    bad.replace(bad.find("\"secondsPerRotation\": 4"), 23, "\"secondsPerRotation\": 1e-10");
    bad.replace(bad.find("Level.004"), 9, "Level.011");
    bad.replace(bad.find("\"levelNum\": 4"), 13, "\"levelNum\": 11");
    std::ofstream(folder.path() / "Level.011.json") << bad;
    // The same content under a menu's name: loading by file name alone would put a level in the
    // place of the main menu.
    std::ofstream(folder.path() / "Menu.Main.json") << bad;
    std::filesystem::create_directory(folder.path() / "Level.012.json");  // a folder, not a file

    engine::SceneManager& scenes = runtime->scenes();
    // The result is 0 although Level.011 gets a scene: a refused level is not counted, but it is
    // still registered, with the scene that explains the refusal.
    EXPECT_EQ(RegisterLevelScenes(scenes, folder.path(), menus::BuildRefusedLevelScene), 0);
    EXPECT_FALSE(scenes.Has("Menu.Main"));
    ASSERT_TRUE(scenes.Has("Level.011"));
    ASSERT_TRUE(scenes.LoadSceneAsync("Level.011"));
    runtime->StepFrames(2);
    engine::Object* body = runtime->world().FindByName("Body");
    // Stops here if the label is missing, since the next line uses the pointer.
    ASSERT_NE(body, nullptr);
    const std::string& text = body->GetComponent<engine::ui::Label>()->text();
    EXPECT_NE(text.find("One Cup: 11\ncould not be loaded:\nlevel.parts[0].secondsPerRotation: must be a number from 0.1 to 600"),
              std::string::npos)
        << text;
}

TEST(LevelFileLimits, OnlyRegularFilesOfBoundedSizeAreRead) {
    engine::test::TempFolder folder;
    // The name fits a level but it is a folder, which has to be refused for its kind and not as
    // bad JSON.
    std::filesystem::create_directory(folder.path() / "Level.001.json");
    std::string error;
    EXPECT_FALSE(LoadLevelFile(folder.path() / "Level.001.json", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    {
        // The block ends before the file is loaded, because closing the stream is what writes out
        // its last bytes.
        std::ofstream big(folder.path() / "Level.002.json");
        // 2 to the 20th is 1048576, so this is one byte over the limit. Blanks alone are not a
        // level either, so the expected message also shows that the size is what gets reported,
        // not a parse error.
        big << std::string((1u << 20) + 1, ' ');
    }
    EXPECT_FALSE(LoadLevelFile(folder.path() / "Level.002.json", &error));
    EXPECT_NE(error.find("larger than the 1048576 bytes allowed"), std::string::npos) << error;
}

}  // namespace
}  // namespace level::test
