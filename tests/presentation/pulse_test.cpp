/*
 * Steps a runtime frame by frame and checks when a Pulse sets its own playing flag and its
 * animator's play parameter. The pulse learns the state of play from the LevelStatus service, so a
 * test provides a FakeLevel, changes its plain fields and steps a frame before reading the result.
 * With no level provided the pulse acts as in a menu. Each object gets its bounce states from
 * BuildBounce before the first frame is stepped.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "engine/core/object.h"
#include "presentation/pulse.h"
#include "tests/presentation/presentation_fixture.h"

namespace presentation::test {
namespace {

using PulseTest = PresentationTest;

// One situation with the answer for each setting of pulseOnRun. When hasLevel is false the level
// is not provided, so the four flags after it reach nobody and just fill the row.
struct PulseCase {
    const char* what;
    bool hasLevel, pulsingAllowed, running, complete, watchingAgain;
    bool offRun, onRun;  // expected for pulseOnRun false / true
};

TEST_F(PulseTest, PulsesWhenTheLevelAsksAndNeverOnceItIsDone) {
    const PulseCase cases[] = {
        {"a menu: no level", false, true, false, false, false, true, false},
        {"placing pieces", true, true, false, false, false, true, false},
        {"a run", true, true, true, false, false, false, true},
        {"complete, still rolling", true, true, true, true, false, false, false},
        {"watched again", true, true, true, false, true, false, false},
        {"a tutorial forbids it", true, false, false, false, false, false, false},
        {"a tutorial forbids it during a run", true, false, true, false, false, false, false},
    };
    for (const PulseCase& c : cases) {
        // Every row runs twice, each time with a fresh level and object. The plain run row expects
        // false with pulseOnRun off and true with it on.
        for (bool onRun : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (onRun ? " (pulse on run)" : ""));
            FakeLevel level;
            level.pulsingAllowed = c.pulsingAllowed;
            level.running = c.running;
            level.complete = c.complete;
            level.watchingAgain = c.watchingAgain;
            if (c.hasLevel) runtime.services().Provide<LevelStatus>(&level);
            engine::Object* o = world().CreateObject("Slot");
            auto* animator = o->AddComponent<engine::anim::Animator>();
            engine::anim::BuildBounce(*animator);
            auto* pulse = o->AddComponent<Pulse>();
            pulse->pulseOnRun = onRun;
            Frame();
            const bool expected = onRun ? c.onRun : c.offRun;
            EXPECT_EQ(pulse->playing, expected);
            EXPECT_EQ(animator->GetBool(Pulse::PLAY_PARAMETER), expected);
            // The object goes, and a frame passes, before its level is withdrawn. The withdrawal
            // is needed because the level is local to this pass while the runtime lives on into
            // the next.
            o->Destroy();
            Frame();
            runtime.services().Withdraw<LevelStatus>(&level);
        }
    }
}

TEST_F(PulseTest, FollowsTheRunAndStopsForGood) {
    FakeLevel level;
    runtime.services().Provide<LevelStatus>(&level);
    engine::Object* o = world().CreateObject("GoButton");
    auto* animator = o->AddComponent<engine::anim::Animator>();
    engine::anim::BuildBounce(*animator);
    auto* pulse = o->AddComponent<Pulse>();
    Frame();
    EXPECT_TRUE(animator->GetBool("play"));
    level.running = true;
    Frame();
    EXPECT_FALSE(animator->GetBool("play"));
    level.running = false;
    Frame();
    EXPECT_TRUE(animator->GetBool("play"));
    // From here the level goes through another run and back, the change that restarted the pulse
    // above. It must now stay off for a full second.
    pulse->StopPulsing();
    Frame();
    EXPECT_FALSE(animator->GetBool("play"));
    level.running = true;
    Frame();
    level.running = false;
    Run(1.0f);
    EXPECT_FALSE(pulse->playing);
    EXPECT_FALSE(animator->GetBool("play"));
}

// Showing the object again restarts its animator (parameters back to defaults): a pulse that
// was playing must be set going again, whichever component was added first.
TEST_F(PulseTest, ReShownObjectPulsesAgain) {
    for (bool pulseFirst : {false, true}) {
        SCOPED_TRACE(pulseFirst ? "pulse added before the animator" : "animator first");
        engine::Object* o = world().CreateObject("Slot");
        Pulse* pulse = pulseFirst ? o->AddComponent<Pulse>() : nullptr;
        auto* animator = o->AddComponent<engine::anim::Animator>();
        engine::anim::BuildBounce(*animator);
        if (!pulse) pulse = o->AddComponent<Pulse>();
        Frame();
        ASSERT_TRUE(animator->GetBool("play"));
        o->SetActive(false);
        Frame();
        o->SetActive(true);
        Frame();
        EXPECT_TRUE(pulse->playing);
        EXPECT_TRUE(animator->GetBool("play"));
        // The parameter alone does not show movement: 0.3 s is 18 frames for the animator to act
        // on it and enter its state.
        Run(0.3f);
        EXPECT_TRUE(animator->IsInState("Bounce"));
        o->Destroy();
        Frame();
    }
}

}  // namespace
}  // namespace presentation::test
