// The run cycle is sound: what the marbles deliver counts only within the run they roll in.
// A marble still falling when its run ends (time up or the stop button) must not be counted
// later, whether the machine is put back or left where it stands.
#include <gtest/gtest.h>

#include "level/parts/ball.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

class RunCycleTest : public LevelFixture {};

struct RunEnd {
    const char* name;
    bool stopButton;  // else the run's time runs out
    bool resetObjects;
};

TEST_F(RunCycleTest, AMarbleInFlightWhenTheRunEndsIsNeverCounted) {
    const RunEnd cases[] = {
        {"time up, machine put back", false, true},
        {"time up, machine left standing", false, false},
        {"stop pressed, machine put back", true, true},
        {"stop pressed, machine left standing", true, false},
    };
    for (const RunEnd& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The marble needs about 0.55 s to fall into the cup; the run is over after 0.4 s.
        LevelFile f = Machines::DropIntoCup("Yellow", {"Yellow"});
        f.yellowBallTarget = 1;
        f.maxRunSeconds = c.stopButton ? 5.0f : 0.4f;
        f.resetObjectsOnStopRun = c.resetObjects;
        LevelState& s = Build(f);
        Ball* ball = runtime->world().FindObjectsOfType<Ball>().front();
        s.Run();
        Frames(24);  // 0.4 s
        if (c.stopButton) s.StopRunning();
        Frames(1);
        ASSERT_FALSE(s.IsCurrentlyRunning());
        ASSERT_GT(ball->transform().position().y, -0.6f);  // still above the cup

        Frames(120);
        EXPECT_EQ(s.GetYellowBallsCollected(), 0);
        EXPECT_FALSE(s.IsLevelComplete());
        EXPECT_FALSE(s.IsLevelCompleteWindowShown());
        if (c.resetObjects) {
            // Back at its start, ready for the next run, which delivers it in its own time.
            EXPECT_TRUE(ball->object().activeSelf());
            s.maxRunSeconds = 5.0f;
            s.Run();
            Frames(3);
            EXPECT_EQ(s.GetYellowBallsCollected(), 0);
            EXPECT_TRUE(StepUntil([&] { return s.IsLevelComplete(); }, 2.0f));
            EXPECT_EQ(s.GetYellowBallsCollected(), 1);
        } else {
            // It sank after the run: gone, uncounted.
            EXPECT_FALSE(ball->object().activeSelf());
        }
        TearDown();
    }
}

// Stop is pressed, and in the same frame, before the level state's next update puts the
// machine back, a cup and a jewel report: the run is over, so neither counts.
TEST_F(RunCycleTest, DeliveriesAfterStopInTheSameFrameAreDropped) {
    LevelFile f = Machines::DropIntoCup("Yellow", {"Yellow"});
    f.yellowBallTarget = 1;
    f.maxRunSeconds = 5.0f;
    LevelState& s = Build(f);
    s.Run();
    Frames(2);
    ASSERT_TRUE(s.IsCurrentlyRunning());
    s.StopRunning();
    s.BallCollected("Yellow");
    s.JewelCollected();
    EXPECT_EQ(s.GetYellowBallsCollected(), 0);
    EXPECT_EQ(s.GetJewelsCollected(), 0);
    EXPECT_FALSE(s.IsLevelComplete());
    Frames(1);
    EXPECT_FALSE(s.IsCurrentlyRunning());
    EXPECT_FALSE(s.IsLevelComplete());
}

}  // namespace
}  // namespace level::test
