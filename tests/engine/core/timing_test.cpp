/*
 * Steps the runtime by chosen frame lengths and checks what each stretch of time brings about:
 * fixed steps, clock readings, delayed calls and routine resumptions. Small components and a
 * system count or log what reaches them, and the tests compare those counts. Time scale runs
 * through most of it, since fixed steps and delayed calls follow scaled time. A last test checks
 * that random sequences repeat for the same seed.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"

namespace engine::test {
namespace {

class StepCounter : public Component {
public:
    int fixedSteps = 0;

protected:
    void FixedUpdate() override { ++fixedSteps; }
};

struct StepCase {
    float timeScale;
    double frameSeconds;
    int frames;
    int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, FollowScaledTime) {
    const StepCase& c = GetParam();
    Runtime runtime;
    auto* counter = runtime.world().CreateObject("o")->AddComponent<StepCounter>();
    runtime.time().SetTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) runtime.Step(c.frameSeconds);
    EXPECT_EQ(counter->fixedSteps, c.expectedSteps);
}

// A fixed step is 1/50 s of scaled time. Fast forward, for example: 120 frames of 1/60 s are 2 s,
// times 1.75 is 3.5 s, which makes 175 steps.
INSTANTIATE_TEST_SUITE_P(Core, FixedSteps,
                         ::testing::Values(StepCase{1.0f, 1.0 / 60, 60, 50},   // one second
                                           StepCase{1.0f, 1.0 / 30, 30, 50},   // at 30 fps too
                                           StepCase{0.0f, 1.0 / 60, 60, 0},    // paused
                                           StepCase{1.75f, 1.0 / 60, 120, 175},  // fast forward
                                           // A 5 s stall counts as the longest frame; the
                                           // steps it owes are capped.
                                           StepCase{1.0f, 5.0, 1, Time::MAX_STEPS_PER_FRAME}));

// The window system asks for the quit as a frame begins (the window closed, a quit signal):
// that frame neither updates nor draws, so the game leaves without a frame's delay.
class QuitOnFrame : public System {
public:
    int quitAtFrame = 0;
    int frames = 0;
    int drawn = 0;
    void BeginFrame(Runtime& runtime) override {
        // The counter goes up even after the quit, as frames still begin; testing for equality
        // makes the request just once.
        if (++frames == quitAtFrame) runtime.RequestQuit();
    }
    void Render(Runtime&) override { ++drawn; }
};

class UpdateCounter : public Component {
public:
    int updates = 0;
    int lateUpdates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

TEST(Runtime, AFrameThatBeginsWithAQuitRequestDoesNoMoreWork) {
    Runtime runtime;
    auto& window = runtime.AddSystem(std::make_unique<QuitOnFrame>());
    window.quitAtFrame = 3;
    auto* object = runtime.world().CreateObject("o");
    auto* updates = object->AddComponent<UpdateCounter>();
    auto* steps = object->AddComponent<StepCounter>();
    for (int i = 0; i < 5; ++i) runtime.Step(1.0 / 30);
    EXPECT_TRUE(runtime.quitRequested());
    EXPECT_EQ(window.frames, 5);
    // Frames one and two run in full. The third begins with the request and, like the two after
    // it, reaches neither Update nor Render.
    EXPECT_EQ(updates->updates, 2);
    EXPECT_EQ(updates->lateUpdates, 2);
    EXPECT_EQ(window.drawn, 2);
    EXPECT_EQ(steps->fixedSteps, 3);  // two frames of 1/30 s owe three steps of 1/50 s
}

TEST(Time, ScaledAndUnscaledClocks) {
    Runtime runtime;
    runtime.time().SetTimeScale(0.5f);
    runtime.Step(0.1);
    // The scale halves the game's delta to 0.05 s and leaves the unscaled clocks alone.
    EXPECT_FLOAT_EQ(runtime.time().deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(runtime.time().unscaledDeltaTime(), 0.1f);
    EXPECT_DOUBLE_EQ(runtime.time().unscaledTime(), 0.1);
    EXPECT_EQ(runtime.time().frameCount(), 1);
}

// Has no hooks of its own: it only owns the delayed calls and routines that the tests below start
// on it.
class Caller : public Component {
public:
    std::vector<std::string> calls;
};

TEST(DelayedCalls, FireOnceAfterTheirDelayInOrder) {
    Runtime runtime;
    auto* c = runtime.world().CreateObject("o")->AddComponent<Caller>();
    // The longer delay is queued first, so the expected order can only come from the delays and
    // not from the order of the calls.
    c->Invoke(0.75f, [c] { c->calls.push_back("late"); });
    c->Invoke(0.25f, [c] { c->calls.push_back("early"); });
    runtime.StepFrames(44);  // 0.733 s
    EXPECT_EQ(c->calls, (std::vector<std::string>{"early"}));
    // 46 frames are about 0.767 s, just past the second delay.
    runtime.StepFrames(2);
    EXPECT_EQ(c->calls, (std::vector<std::string>{"early", "late"}));
    // One more second shows that a call fires once and does not repeat.
    runtime.StepFrames(60);
    EXPECT_EQ(c->calls.size(), 2u);
    EXPECT_FALSE(c->IsInvoking());
}

TEST(DelayedCalls, WaitWhilePausedAndDieWithTheirComponent) {
    Runtime runtime;
    auto* keep = runtime.world().CreateObject("keep")->AddComponent<Caller>();
    Object* doomed = runtime.world().CreateObject("doomed");
    auto* gone = doomed->AddComponent<Caller>();
    int fired = 0;
    // The amounts 1, 100 and 1000 tell the calls apart in one sum: a final 1 means that just the
    // kept call fired, and only once.
    keep->Invoke(0.1f, [&] { ++fired; });
    InvokeId cancelled = keep->Invoke(0.1f, [&] { fired += 100; });
    gone->Invoke(0.1f, [&] { fired += 1000; });
    keep->CancelInvoke(cancelled);
    doomed->Destroy();
    // A second of frames passes while paused, ten times the delay, and nothing may fire because
    // delays count scaled time.
    runtime.time().SetTimeScale(0.0f);
    runtime.StepFrames(60);
    EXPECT_EQ(fired, 0);
    runtime.time().SetTimeScale(1.0f);
    // 10 frames are about 0.167 s, enough for the remaining call.
    runtime.StepFrames(10);
    EXPECT_EQ(fired, 1);
}

// The routine keeps a reference to the log and not a copy, so the log must live for as long as the
// routine can still resume.
Routine Blink(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await WaitSeconds(0.5f);
    log.push_back("after 0.5 s");
    co_await NextFrame();
    log.push_back("next frame");
}

TEST(Routines, RunToFirstWaitThenResumeOnTime) {
    Runtime runtime;
    std::vector<std::string> log;
    auto* c = runtime.world().CreateObject("o")->AddComponent<Caller>();
    c->StartRoutine(Blink(log));
    // Starting a routine runs it at once up to its first wait, with no frame needed.
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    // 29 frames are about 0.483 s, just short of the wait; the 30th completes it.
    runtime.StepFrames(29);
    EXPECT_EQ(log.size(), 1u);
    runtime.StepFrames(1);
    EXPECT_EQ(log.back(), "after 0.5 s");
    runtime.StepFrames(1);
    EXPECT_EQ(log.back(), "next frame");
    EXPECT_EQ(c->RunningRoutines(), 0u);
}

TEST(Routines, StopWhenTheObjectIsDeactivated) {
    Runtime runtime;
    std::vector<std::string> log;
    Object* o = runtime.world().CreateObject("o");
    auto* c = o->AddComponent<Caller>();
    c->StartRoutine(Blink(log));
    // Deactivating ends the routine for good: activating the object again does not bring it back,
    // though the 60 frames would be enough to finish its wait.
    o->SetActive(false);
    o->SetActive(true);
    runtime.StepFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(-3, 4);
        EXPECT_EQ(x, b.Range(-3, 4));
        // The integer range leaves out its upper bound, giving -3 to 3, whereas the float range
        // below may return 2.0 itself.
        EXPECT_GE(x, -3);
        EXPECT_LT(x, 4);
        differs |= x != c.Range(-3, 4);
        float f = a.Range(0.5f, 2.0f);
        EXPECT_EQ(f, b.Range(0.5f, 2.0f));
        // The result is not needed, but the draw keeps c level with a and b, so each round
        // compares the same place in the sequences.
        c.Range(0.5f, 2.0f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_TRUE(differs);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace engine::test
