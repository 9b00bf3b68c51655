// Moving platforms against the machine: they stop flush at what they meet, carry their
// marble, and one built into the machine never moves.
#include <gtest/gtest.h>

#include "level/parts/ball.h"
#include "level/parts/platform.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

class PlatformTest : public LevelFixture {
protected:
    template <class T>
    std::vector<T*> All() {
        return runtime->world().FindObjectsOfType<T>();
    }
};

// A platform sliding towards a wall within its travel, with a marble riding on it.
LevelFile PlatformTowardsAWall(bool moveRight) {
    LevelFile f = Machines::Empty();
    float side = moveRight ? 1.0f : -1.0f;
    f.parts.push_back(Machines::Plank({0.6f * side, -0.9f}, {0.6f * side, 0.2f}));
    PartSpec p = Machines::Part("Platform", 0.0f, -0.5f);
    p.totalMovementX = 1.0f;
    p.frameMovementX = 0.02f;
    p.moveRight = moveRight;
    f.parts.push_back(p);
    f.parts.push_back(Machines::Part("Ball", 0.0f, -0.5f + 0.0273f + 0.0782f));
    return f;
}

TEST_F(PlatformTest, APlatformStopsAtTheMachineItMeetsAndKeepsItsMarble) {
    for (bool moveRight : {true, false}) {
        SCOPED_TRACE(moveRight ? "moving right" : "moving left");
        SetUp();
        LevelState& s = Build(PlatformTowardsAWall(moveRight));
        Platform* platform = All<Platform>().front();
        Ball* ball = All<Ball>().front();
        float side = moveRight ? 1.0f : -1.0f;
        // The wall's face towards the platform, and the platform's half length as drawn.
        const float wallFace = 0.6f - tuning::PLANK_THICKNESS * 0.5f;
        const float half = tuning::PLATFORM_LENGTH * 0.5f;
        s.Run();
        s.ActivatePlatforms("Yellow");
        float furthest = 0.0f;
        for (int frame = 0; frame < 120; ++frame) {
            Frames(1);
            float edge = side * platform->transform().position().x + half;
            furthest = std::max(furthest, edge);
            // The marble never passes the wall and never drops through the platform.
            ASSERT_LT(side * ball->transform().position().x, wallFace) << "frame " << frame;
            ASSERT_GT(ball->transform().position().y, -0.5f) << "frame " << frame;
        }
        // Flush against the wall, not into it.
        EXPECT_LE(furthest, wallFace + 1e-4f);
        EXPECT_GT(furthest, wallFace - 0.005f);
        EXPECT_TRUE(platform->IsActivated());
        EXPECT_TRUE(platform->IsBlocked());
        // The marble went along (rolling back a little on the moving floor, as a free marble
        // does) and comes to rest on the platform.
        float onPlatform =
            side * (ball->transform().position().x - platform->transform().position().x);
        EXPECT_GT(side * ball->transform().position().x, 0.05f);
        EXPECT_LT(std::fabs(onPlatform), half);
        EXPECT_LT(std::fabs(ball->GetVelocity().x), 0.05f);
        // The reset clears the stop with the travel.
        s.StopRunning();
        Frames(2);
        EXPECT_FALSE(platform->IsBlocked());
        EXPECT_FLOAT_EQ(platform->transform().position().x, platform->startX);
        TearDown();
    }
}

TEST_F(PlatformTest, APlatformBuiltIntoTheMachineStaysPut) {
    LevelFile f = Machines::Empty();
    f.parts.push_back(Machines::Plank({0.2f, -0.9f}, {0.2f, 0.2f}));
    PartSpec p = Machines::Part("Platform", 0.0f, -0.5f);
    p.totalMovementX = 1.0f;
    p.frameMovementX = 0.02f;
    f.parts.push_back(p);
    LevelState& s = Build(f);
    Platform* platform = All<Platform>().front();
    s.Run();
    s.ActivatePlatforms("Yellow");
    Frames(30);
    EXPECT_FLOAT_EQ(platform->transform().position().x, platform->startX);
    EXPECT_TRUE(platform->IsBlocked());
}

}  // namespace
}  // namespace level::test
