// The physics demo: marbles reach the cup, and a run is a pure function of its seed.
#include <gtest/gtest.h>

#include "demo/arrival_counter.h"
#include "demo/marble_spawner.h"
#include "demo/physics_demo_layout.h"
#include "demo/physics_demo_scene.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

namespace {

struct RunResult {
    std::uint64_t hash = 0;
    int arrivals = 0;
    int spawned = 0;
};

// Loads the demo headless and runs it for the given simulated seconds at 60 frames a second.
RunResult RunDemo(std::uint64_t seed, int seconds) {
    engine::Runtime runtime(engine::Runtime::Options{true, seed, -1});
    runtime.AddSystem(std::make_unique<engine::physics::PhysicsWorld>());
    demo::RegisterPhysicsDemo(runtime.scenes());
    runtime.scenes().LoadSceneAsync(demo::PHYSICS_DEMO_SCENE);
    runtime.StepFrames(1);  // the scene is built at the end of this frame
    runtime.StepFrames(60L * seconds);
    RunResult r;
    r.hash = demo::PhysicsDemoHash(runtime.world());
    r.arrivals = runtime.world().FindObjectOfType<demo::ArrivalCounter>()->arrivals();
    r.spawned = runtime.world().FindObjectOfType<demo::MarbleSpawner>()->spawned();
    return r;
}

TEST(PhysicsDemo, SameSeedSameRunOtherSeedOtherRun) {
    RunResult a = RunDemo(7, 12);
    RunResult b = RunDemo(7, 12);
    RunResult c = RunDemo(8, 12);
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.arrivals, b.arrivals);
    EXPECT_NE(a.hash, c.hash);
}

TEST(PhysicsDemo, MarblesFallIntoTheCup) {
    RunResult r = RunDemo(1, 30);
    EXPECT_EQ(r.spawned, demo::MARBLE_COUNT);
    // Nearly all of them make it through pegs and spinner within 30 seconds.
    EXPECT_GE(r.arrivals, demo::MARBLE_COUNT * 3 / 4);
    EXPECT_LE(r.arrivals, demo::MARBLE_COUNT);
}

}  // namespace
