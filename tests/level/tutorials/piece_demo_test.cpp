// The piece demonstration: marbles released one after another through the piece, each when
// the one before reaches the trigger at the end of the track, on a physics layer of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "level/file/level_scene_builder.h"
#include "level/parts/ball.h"
#include "level/parts/track_component.h"
#include "level/parts/tuning.h"
#include "level/tutorials/piece_demo.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

class PieceDemoTest : public LevelFixture {
protected:
    PieceDemo* Demo(const std::string& piece) {
        EnsureLevelPhysics(*runtime);
        PieceDemo* demo = BuildPieceDemo(runtime->world(), nullptr, piece);
        Frames(3);
        return demo;
    }
    // The marbles in the order they were released over `seconds`, and whether each release
    // came from the trigger (not the stuck-marble time limit).
    std::vector<int> Releases(PieceDemo& demo, float seconds, float* longestWait) {
        std::vector<int> order;
        int last = -1;
        float since = 0.0f;
        *longestWait = 0.0f;
        for (long frame = 0; frame < static_cast<long>(seconds * 60.0f); ++frame) {
            Frames(1);
            since += 1.0f / 60.0f;
            if (demo.GetRunningBall() != last) {
                last = demo.GetRunningBall();
                order.push_back(last);
                if (order.size() > 1) *longestWait = std::max(*longestWait, since);
                since = 0.0f;
            }
        }
        return order;
    }
};

TEST_F(PieceDemoTest, ReleasesItsMarblesInTurnEachWhenTheLastReachesTheTrigger) {
    bool first = true;
    for (const char* piece : {"Switch.TwoSided", "Switch.OneSided", "Redirector"}) {
        SCOPED_TRACE(piece);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        PieceDemo* demo = Demo(piece);
        ASSERT_TRUE(demo->started);
        ASSERT_EQ(demo->balls.size(), 3u);
        ASSERT_NE(demo->trackComponent, nullptr);
        float longestWait = 0.0f;
        std::vector<int> order = Releases(*demo, 14.0f, &longestWait);
        ASSERT_GE(order.size(), 5u) << "marbles stop reaching the trigger";
        for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i % 3));
        // Every marble arrived by itself, well inside the stuck-marble limit.
        EXPECT_LT(longestWait, PieceDemo::BALL_TIME_LIMIT - 1.0f);
    }
}

TEST_F(PieceDemoTest, OnlyTheMarbleInPlayIsShown) {
    PieceDemo* demo = Demo("Switch.TwoSided");
    Frames(30);
    int shown = 0;
    for (Ball* ball : demo->balls) shown += ball->object().parent()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(demo->balls[static_cast<std::size_t>(demo->GetRunningBall())]
                    ->object()
                    .parent()
                    ->activeSelf());
}

TEST_F(PieceDemoTest, LivesOnALayerThatTouchesNothingOfTheMachine) {
    PieceDemo* demo = Demo("Switch.TwoSided");
    auto* physics = runtime->GetSystem<engine::physics::PhysicsWorld>();
    ASSERT_NE(physics, nullptr);
    EXPECT_EQ(demo->balls[0]->object().layer(), PieceDemo::LAYER_DEMO);
    EXPECT_EQ(demo->trackComponent->object().layer(), PieceDemo::LAYER_DEMO);
    EXPECT_TRUE(physics->GetLayerCollision(PieceDemo::LAYER_DEMO, PieceDemo::LAYER_DEMO));
    for (int layer : {0, tuning::LAYER_TRACK_COMPONENT, tuning::LAYER_ATTACHMENT})
        EXPECT_FALSE(physics->GetLayerCollision(PieceDemo::LAYER_DEMO, layer)) << layer;
}

}  // namespace
}  // namespace level::test
