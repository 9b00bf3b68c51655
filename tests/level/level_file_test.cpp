// The level file format: what a valid file holds, the faults the loader names, and the shipped
// levels.
#include <gtest/gtest.h>

#include "app/scene_catalogue.h"
#include "engine/core/scene_manager.h"
#include "level/parts/attachment.h"
#include "level/parts/ball.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

// A small but complete level file that the format tests share. The first test parses it untouched
// and checks the values that come out; the fault tests each copy it and replace one snippet of
// text. Those snippets are matched character for character, so a change of spacing or of a value
// here has to be repeated in the fault cases.
constexpr const char* VALID = R"({
  "scene": "Level.004", "levelNum": 4, "yellowBallTarget": 1, "initialTwoSidedSwitchCount": 1,
  "initialRedirectorCount": 1, "piecesToUseGoal": 1, "maxRunSeconds": 7.5,
  "minimumArea": {"x": 0.1, "y": -0.2, "width": 2.6, "height": 4.0},
  "parts": [{"type": "Ball", "x": 0, "y": 1, "color": "Red"}, {"type": "Plank", "from": [0, 0], "to": [1, -0.2]},
            {"type": "Platform", "x": 0, "y": -1, "totalMovementX": 0.4, "moveRight": false}],
  "attachments": [[0, 0.5], [0.5, 0.5]],
  "solution": [{"attachment": 1, "piece": "Switch.TwoSided", "cycles": 1}]
})";

TEST(LevelFileFormat, AValidFileKeepsEveryValue) {
    std::string error;
    auto f = ParseLevelFile(VALID, &error);
    ASSERT_TRUE(f.has_value()) << error;
    EXPECT_EQ(f->scene, "Level.004");
    EXPECT_FLOAT_EQ(f->maxRunSeconds, 7.5f);
    // The x and y of minimumArea are its centre, not a corner.
    EXPECT_EQ(f->minimumAreaCenter, (engine::Vec2{0.1f, -0.2f}));
    EXPECT_EQ(f->minimumAreaSize, (engine::Vec2{2.6f, 4.0f}));
    ASSERT_EQ(f->parts.size(), 3u);
    EXPECT_EQ(f->parts[0].color, "Red");
    EXPECT_EQ(f->parts[1].to, (engine::Vec2{1.0f, -0.2f}));
    EXPECT_FALSE(f->parts[2].moveRight);
    EXPECT_FLOAT_EQ(f->parts[2].totalMovementX, 0.4f);
    ASSERT_EQ(f->attachments.size(), 2u);
    ASSERT_EQ(f->solution.size(), 1u);
    EXPECT_EQ(f->solution[0].attachment, 1);
    EXPECT_EQ(f->solution[0].cycles, 1);
    // One two-sided switch and one redirector make 2; the yellowBallTarget of 1 is not part of the
    // sum.
    EXPECT_EQ(f->InventoryCount(), 2);
}

TEST(LevelFileFormat, FaultsAreNamedByTheirField) {
    struct Case {
        std::string from, to, expected;
    };
    // Each case turns one snippet of the valid text into a single fault and gives a fragment the
    // message must contain. Attachment 2 is the first index out of range, as the two points are 0
    // and 1. The last case drops the bracket that closes the solution list, so the text no longer
    // parses as JSON at all.
    const Case cases[] = {
        {"\"levelNum\": 4", "\"levelNum\": 91", "levelNum"},
        {"\"maxRunSeconds\": 7.5", "\"maxRunSeconds\": \"long\"",
         "maxRunSeconds: has the wrong type"},
        {"\"maxRunSeconds\": 7.5", "\"maxRunSeconds\": 0", "maxRunSeconds: must be a number from 0.1 to 300"},
        {"\"maxRunSeconds\": 7.5", "\"maxRunSeconds\": -3", "maxRunSeconds: must be a number from 0.1 to 300"},
        {"\"type\": \"Ball\"", "\"type\": \"Cannon\"", "parts[0].type: unknown part type"},
        {"\"color\": \"Red\"", "\"color\": \"Blue\"", "parts[0].color"},
        {"\"to\": [1, -0.2]", "\"too\": [1, -0.2]", "parts[1].too: unknown field"},
        {"\"attachment\": 1", "\"attachment\": 2",
         "solution[0].attachment: names no attachment point"},
        {"\"piece\": \"Switch.TwoSided\"", "\"piece\": \"Switch.OneSided\"",
         "more Switch.OneSided"},
        {"\"piecesToUseGoal\": 1", "\"piecesToUseGoal\": 3", "piecesToUseGoal"},
        {"\"scene\": \"Level.004\", ", "", "scene: missing"},
        {"\"width\": 2.6", "\"width\": 0", "minimumArea"},
        {"\"cycles\": 1}]", "\"cycles\": 1}", "not valid JSON"},
    };
    for (const Case& c : cases) {
        std::string text = VALID;
        auto at = text.find(c.from);
        // Stops the test when the snippet is no longer in the valid text; replacing at npos would
        // throw instead.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        // Declared inside the loop so that a message left by an earlier case can't satisfy this
        // one.
        std::string error;
        EXPECT_FALSE(ParseLevelFile(text, &error).has_value()) << c.to;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    }
    std::string twice = VALID;
    // 13 is the length of the snippet searched for, up to and including its bracket. The
    // redirector goes in ahead of the switch already at attachment 1, so two pieces claim the same
    // point.
    twice.replace(twice.find("\"solution\": ["), 13,
                  "\"solution\": [{\"attachment\": 1, \"piece\": \"Redirector\"}, ");
    std::string error;
    EXPECT_FALSE(ParseLevelFile(twice, &error).has_value());
    EXPECT_NE(error.find("is used twice"), std::string::npos) << error;
}

class ShippedLevels : public LevelFixture {};

TEST_F(ShippedLevels, EveryFileIsTheSceneOfItsLevelNumberAndBuilds) {
    auto files = ListLevelFiles(LevelsDir());
    // Without a lower bound, an empty listing would let the loop below pass without checking a
    // single level.
    ASSERT_GE(files.size(), 16u);
    app::SceneCatalogue catalogue;
    engine::SceneManager scenes;
    EXPECT_EQ(RegisterLevelScenes(scenes, LevelsDir()), static_cast<int>(files.size()));
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        std::string error;
        auto f = LoadLevelFile(path, &error);
        ASSERT_TRUE(f.has_value()) << error;
        EXPECT_EQ(path.stem().string(), f->scene);
        EXPECT_EQ(catalogue.GetLevelNumFromLevelName(f->scene), f->levelNum);
        EXPECT_TRUE(scenes.Has(f->scene));
        EXPECT_FALSE(f->idea.empty());
        EXPECT_EQ(static_cast<int>(f->solution.size()), f->piecesToUseGoal);
        // rfind with position 0 can only match at the start, so each of these is a prefix test. An
        // empty nextLevel is accepted too.
        EXPECT_TRUE(f->nextLevel.empty() || f->nextLevel.rfind("Level.", 0) == 0 ||
                    f->nextLevel.rfind("TwoCup.", 0) == 0 ||
                    f->nextLevel.rfind("JewelCollect.", 0) == 0 ||
                    f->nextLevel.rfind("Menu.", 0) == 0);

        // The framework has already set up once before the body; this call replaces that runtime
        // and empties the data folder, so no level sees objects or a save file left by the one
        // before.
        SetUp();
        LevelState& s = Build(*f, false);
        // Build has stepped two frames by now, so the counts are taken from objects that have
        // started.
        EXPECT_EQ(runtime->world().FindObjectsWithTag(Attachment::TAG).size(),
                  f->attachments.size());
        EXPECT_EQ(s.GetBalls().size(), static_cast<std::size_t>(std::count_if(
                                           f->parts.begin(), f->parts.end(),
                                           [](const PartSpec& p) { return p.type == "Ball"; })));
        EXPECT_EQ(s.jewels.size(), static_cast<std::size_t>(f->JewelCount()));
        EXPECT_EQ(s.GetInventoryStartCount(), f->InventoryCount());
        // The framework tears down once more after the body, which is harmless because resetting
        // an empty runtime pointer does nothing.
        TearDown();
    }
}

}  // namespace
}  // namespace level::test
