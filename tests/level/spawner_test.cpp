// The marble hopper of puzzle levels: its level-file form, and that it belongs to the run
// (nothing while the machine is stopped, `count` marbles per run, taken back on stop).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "level/parts/ball.h"
#include "level/parts/spawn_ball.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

constexpr const char* WITH_SPAWNER = R"({
  "scene": "Level.020", "levelNum": 20, "yellowBallTarget": 3, "piecesToUseGoal": 0,
  "maxRunSeconds": 8,
  "parts": [{"type": "SpawnBall", "x": 0.0, "y": 1.0, "count": 3, "secondsPerBall": 0.5,
             "color": "Red", "alternate": true},
            {"type": "Cup", "x": 0.0, "y": -1.0}],
  "solution": []
})";

TEST(SpawnerFile, KeepsItsValuesAndDefaults) {
    std::string error;
    auto f = ParseLevelFile(WITH_SPAWNER, &error);
    ASSERT_TRUE(f.has_value()) << error;
    ASSERT_EQ(f->parts.size(), 2u);
    const PartSpec& s = f->parts[0];
    EXPECT_EQ(s.type, "SpawnBall");
    EXPECT_EQ(s.position, (engine::Vec2{0.0f, 1.0f}));
    EXPECT_EQ(s.count, 3);
    EXPECT_FLOAT_EQ(s.secondsPerBall, 0.5f);
    EXPECT_EQ(s.color, "Red");
    EXPECT_TRUE(s.alternate);
    // Without the optional fields: one yellow marble a second after Go.
    auto plain = ParseLevelFile(R"({"scene": "Level.020", "levelNum": 20, "piecesToUseGoal": 0,
        "maxRunSeconds": 8, "parts": [{"type": "SpawnBall", "x": 0, "y": 0}], "solution": []})");
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->parts[0].count, 1);
    EXPECT_FLOAT_EQ(plain->parts[0].secondsPerBall, 1.0f);
    EXPECT_EQ(plain->parts[0].color, "Yellow");
    EXPECT_FALSE(plain->parts[0].alternate);
}

TEST(SpawnerFile, FaultsAreNamed) {
    struct Case {
        std::string from, to, expected;
    };
    const Case cases[] = {
        {"\"count\": 3", "\"count\": 0", "parts[0].count: must be 1..20"},
        {"\"count\": 3", "\"count\": 21", "parts[0].count: must be 1..20"},
        {"\"count\": 3", "\"count\": \"three\"", "parts[0].count: has the wrong type"},
        {"\"secondsPerBall\": 0.5", "\"secondsPerBall\": 0.05",
         "parts[0].secondsPerBall: must be a number from 0.1 to 60"},
        {"\"alternate\": true", "\"alternate\": 1", "parts[0].alternate: has the wrong type"},
    };
    for (const Case& c : cases) {
        std::string text = WITH_SPAWNER;
        auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        std::string error;
        EXPECT_FALSE(ParseLevelFile(text, &error).has_value()) << c.to;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

class SpawnerInLevel : public LevelFixture {
protected:
    int LiveMarbles() {
        int n = 0;
        for (Ball* ball : runtime->world().FindObjectsOfType<Ball>()) {
            if (!ball->object().isDestroyed()) ++n;
        }
        return n;
    }
};

TEST_F(SpawnerInLevel, DropsNothingWhileTheMachineIsStopped) {
    LevelState& state = Build(*ParseLevelFile(WITH_SPAWNER));
    Frames(180);
    EXPECT_EQ(LiveMarbles(), 0);
    EXPECT_FALSE(state.IsCurrentlyRunning());
}

TEST_F(SpawnerInLevel, DropsItsCountInTurnAndTheyReachTheCup) {
    auto file = ParseLevelFile(WITH_SPAWNER);
    file->yellowBallTarget = 1;
    file->redBallTarget = 0;
    LevelState& state = Build(*file);
    auto* spawner = runtime->world().FindObjectOfType<SpawnBall>();
    ASSERT_NE(spawner, nullptr);
    state.Run();
    // The first marble half a second after Go, then one every half second, no more than 3.
    Frames(20);
    EXPECT_EQ(spawner->SpawnedCount(), 0);
    Frames(15);
    EXPECT_EQ(spawner->SpawnedCount(), 1);
    Frames(150);
    EXPECT_EQ(spawner->SpawnedCount(), 3);
    // Red, yellow, red: the yellow cup counted the one yellow marble and completed the level.
    EXPECT_EQ(state.GetYellowBallsCollected(), 1);
    EXPECT_TRUE(state.IsLevelComplete());
}

TEST_F(SpawnerInLevel, AStoppedRunTakesItsMarblesBackAndTheNextRunStartsAgain) {
    auto file = ParseLevelFile(WITH_SPAWNER);
    // No cup: the marbles stay on a plank where they can be counted.
    file->parts[1] = Machines::Plank({-1.0f, -1.0f}, {1.0f, -1.0f});
    LevelState& state = Build(*file);
    auto* spawner = runtime->world().FindObjectOfType<SpawnBall>();
    ASSERT_NE(spawner, nullptr);
    state.Run();
    Frames(75);
    EXPECT_EQ(spawner->SpawnedCount(), 2);
    EXPECT_EQ(LiveMarbles(), 2);
    EXPECT_EQ(state.GetBalls().size(), 2u);
    state.ResetRun();
    Frames(2);
    EXPECT_EQ(LiveMarbles(), 0);
    EXPECT_EQ(spawner->SpawnedCount(), 0);
    EXPECT_TRUE(state.GetBalls().empty());
    state.Run();
    Frames(35);
    ASSERT_EQ(spawner->SpawnedCount(), 1);
    // The colour starts over with the run: red first.
    for (Ball* ball : runtime->world().FindObjectsOfType<Ball>()) {
        if (!ball->object().isDestroyed()) {
            EXPECT_EQ(ball->color, "Red");
        }
    }
}

}  // namespace
}  // namespace level::test
