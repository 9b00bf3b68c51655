#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "level/file/level_file.h"
#include "tools/level_check/level_checker.h"
#include "tools/level_check/piece_clearance.h"

namespace tools {
namespace {

// A level with one attachment point at the origin, one piece of the kind given in its
// inventory and the machine parts given (JSON part objects).
level::LevelFile Fixture(const std::string& kindCount, const std::string& parts) {
    std::string json = R"({"scene": "Level.001", "levelNum": 1, "yellowBallTarget": 1,
        "piecesToUseGoal": 0, "maxRunSeconds": 5, )" +
                       kindCount + R"(, "parts": [)" + parts + R"(],
        "attachments": [[0, 0]], "solution": []})";
    std::string error;
    auto file = level::ParseLevelFile(json, &error);
    EXPECT_TRUE(file) << error;
    return file ? *file : level::LevelFile{};
}

std::string Plank(float x0, float y0, float x1, float y1) {
    return R"({"type": "Plank", "from": [)" + std::to_string(x0) + ", " + std::to_string(y0) +
           "], \"to\": [" + std::to_string(x1) + ", " + std::to_string(y1) + "]}";
}

constexpr const char* TWO_SIDED = R"("initialTwoSidedSwitchCount": 1)";
constexpr const char* REDIRECTOR = R"("initialRedirectorCount": 1)";

// A switch on the point lies at 20 degrees, right end down (its first start position) or up
// (turned); its plank is 0.47 long and 0.0625 thick, so its right tip's end face lies 0.234
// from the point, centred near (0.22, -0.08) or (0.22, 0.08). A plank is solid up to its end
// points.
struct Case {
    const char* name;
    const char* inventory;
    std::string parts;
    // Expected overlaps as "cycles:part name start", in the order found.
    std::vector<std::string> expected;
};

TEST(PieceClearance, FindsPiecesThatRunIntoTheMachine) {
    const Case cases[] = {
        {"a wall through the switch, both ways",
         TWO_SIDED,
         Plank(0.1f, -0.3f, 0.1f, 0.3f),
         {"0:Wall 0", "1:Wall 0"}},
        {"a wall clear of the switch's tip", TWO_SIDED, Plank(0.3f, -0.3f, 0.3f, 0.3f), {}},
        {"a wall that only the turned switch runs into",
         TWO_SIDED,
         Plank(0.2f, 0.03f, 0.2f, 0.3f),
         {"1:Wall 0"}},
        // Along the first position's line, starting 0.232 and 0.214 from the point: 0.002 and 0.02 into the tip.
        {"a plank whose end touches the switch's tip",
         TWO_SIDED,
         Plank(0.2180f, -0.0793f, 0.7f, -0.2548f),
         {}},
        {"a plank whose end lies over the switch's tip",
         TWO_SIDED,
         Plank(0.2011f, -0.0732f, 0.7f, -0.2548f),
         {"0:Plank 0"}},
        {"a wall through a redirector", REDIRECTOR, Plank(0.1f, -0.3f, 0.1f, 0.3f), {"0:Wall 0"}},
        {"a plank under a redirector", REDIRECTOR, Plank(-0.4f, -0.15f, 0.4f, -0.15f), {}},
        {"marbles and pickups on the point do not count",
         TWO_SIDED,
         R"({"type": "Ball", "x": 0, "y": 0.05}, {"type": "Jewel", "x": 0.1, "y": 0})",
         {}},
        {"a peg under the switch's end",
         TWO_SIDED,
         R"({"type": "Peg", "x": -0.2, "y": -0.07})",
         {"1:Peg 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> found;
        for (const PieceOverlap& o :
             FindPieceOverlaps(Fixture(c.inventory, c.parts), FreshCheckRuntime)) {
            EXPECT_EQ(o.attachment, 0);
            // The part's kind and index: "Wall 0 from (...)" -> "Wall 0".
            std::string part = o.part.substr(0, o.part.find(' ', o.part.find(' ') + 1));
            found.push_back(std::to_string(o.cycles) + ":" + part);
        }
        EXPECT_EQ(found, c.expected);
    }
}

TEST(PieceClearance, TriesEveryKindOnEveryPointAndNamesWhatItHits) {
    // Two points: the wall crosses only the first; both kinds are offered.
    std::string json = R"({"scene": "Level.002", "levelNum": 2, "yellowBallTarget": 1,
        "piecesToUseGoal": 0, "maxRunSeconds": 5, "initialTwoSidedSwitchCount": 1,
        "initialRedirectorCount": 1, "parts": [)" +
                       Plank(0.1f, -0.3f, 0.1f, 0.3f) + R"(],
        "attachments": [[1.0, 1.0], [0, 0]], "solution": []})";
    auto file = level::ParseLevelFile(json);
    ASSERT_TRUE(file);
    std::vector<std::string> found;
    for (const PieceOverlap& o : FindPieceOverlaps(*file, FreshCheckRuntime))
        found.push_back(DescribeOverlap(o));
    const std::vector<std::string> expected = {
        "Switch.TwoSided on point 1 runs into Wall 0 from (0.10, -0.30) to (0.10, 0.30)",
        "Switch.TwoSided turned on point 1 runs into Wall 0 from (0.10, -0.30) to (0.10, 0.30)",
        "Redirector on point 1 runs into Wall 0 from (0.10, -0.30) to (0.10, 0.30)"};
    EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace tools
