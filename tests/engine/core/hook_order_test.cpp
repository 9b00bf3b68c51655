// The world visits only the components that need a sweep (an overridden hook, a pending Start,
// running routines); these cases pin down that the order and timing stay those of a walk over
// every component in update order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/runtime.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

// Logs Start and Update (it has no FixedUpdate or LateUpdate of its own) and runs an action
// in its Start.
class Starter : public Component {
public:
    Starter(Log& log, std::string label) : log_(log), label_(std::move(label)) {}
    // Runs after Start has logged itself, so whatever it sets off shows up later in the log. It
    // may stay empty; calling an empty std::function would throw, hence the check in Start.
    std::function<void()> onStart;

protected:
    void Start() override {
        log_.push_back(label_ + ":Start");
        if (onStart) onStart();
    }
    void Update() override { log_.push_back(label_ + ":Update"); }

private:
    Log& log_;
    std::string label_;
};

// Overrides no per-frame hook at all.
class Quiet : public Component {};

// Logs each resumption of its routine.
class Looper : public Component {
public:
    Looper(Log& log, std::string label) : log_(log), label_(std::move(label)) {}
    void Begin() { StartRoutine(Loop()); }

private:
    Routine Loop() {
        for (;;) {
            // The wait comes before the log line, so starting the routine logs nothing and the
            // first entry belongs to the next frame. The loop has no end of its own: the routine
            // runs until its component goes.
            co_await NextFrame{};
            log_.push_back(label_ + ":resume");
        }
    }
    Log& log_;
    std::string label_;
};

// One row of the table: build sets up the world before the first frame, then the given number of
// frames runs and the whole log must equal expected.
struct OrderCase {
    const char* name;
    std::function<void(World&, Log&)> build;
    int frames;
    Log expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OrderCase. The suite has no name generator, so this is how a case's name reaches the test
// output.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class HookOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(HookOrder, MatchesAWalkInUpdateOrder) {
    Log log;
    Runtime runtime;
    GetParam().build(runtime.world(), log);
    // Frames of zero length still run Start, Update and routines, but no time builds up that could
    // owe a fixed step.
    for (int i = 0; i < GetParam().frames; ++i) runtime.Step(0.0);  // no fixed steps
    EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Core, HookOrder,
    ::testing::Values(
        OrderCase{"EnabledLaterInOrderStartsInTheSamePass",
                  [](World& w, Log& log) {
                      auto* a = w.CreateObject("a")->AddComponent<Starter>(log, "a");
                      auto* b = w.CreateObject("b")->AddComponent<Starter>(log, "b");
                      b->SetEnabled(false);
                      // b comes after a in update order, so the Start pass has not reached it yet
                      // when a enables it. It starts in that same pass, before the first Update of
                      // either.
                      a->onStart = [b] { b->SetEnabled(true); };
                  },
                  1,
                  {"a:Start", "b:Start", "a:Update", "b:Update"}},
        OrderCase{"EnabledEarlierInOrderStartsInTheNextPass",
                  [](World& w, Log& log) {
                      auto* a = w.CreateObject("a")->AddComponent<Starter>(log, "a");
                      auto* b = w.CreateObject("b")->AddComponent<Starter>(log, "b");
                      a->SetEnabled(false);
                      // Here a's turn has already passed when b enables it. Frame one therefore
                      // holds only b's entries, and a gets no Update before its Start in frame
                      // two.
                      b->onStart = [a] { a->SetEnabled(true); };
                  },
                  2,
                  {"b:Start", "b:Update", "a:Start", "a:Update", "b:Update"}},
        OrderCase{"EnabledInReverseStartInUpdateOrder",
                  [](World& w, Log& log) {
                      auto* a = w.CreateObject("a")->AddComponent<Starter>(log, "a");
                      auto* b = w.CreateObject("b")->AddComponent<Starter>(log, "b");
                      a->SetEnabled(false);
                      b->SetEnabled(false);
                      // b is enabled before a, yet a must start first: the pending Starts follow
                      // update order, not the order in which they became pending.
                      b->SetEnabled(true);
                      a->SetEnabled(true);
                  },
                  1,
                  {"a:Start", "b:Start", "a:Update", "b:Update"}},
        OrderCase{"AddedDuringStartWaitsForTheNextPass",
                  [](World& w, Log& log) {
                      auto* a = w.CreateObject("a")->AddComponent<Starter>(log, "a");
                      // Unlike a component that existed and was merely enabled, one created during
                      // the pass is left out of it, although its place is at the end of the order.
                      // So c starts in frame two, before a's second Update.
                      a->onStart = [&w, &log] { w.CreateObject("c")->AddComponent<Starter>(log, "c"); };
                  },
                  2,
                  {"a:Start", "a:Update", "c:Start", "a:Update", "c:Update"}},
        OrderCase{"DisabledBeforeItsStartIsStartedWhenEnabledAgain",
                  [](World& w, Log& log) {
                      auto* a = w.CreateObject("a")->AddComponent<Starter>(log, "a");
                      auto* b = w.CreateObject("b")->AddComponent<Starter>(log, "b");
                      // b loses its turn in frame one but its Start stays pending. z enables it
                      // too late for that pass, so b:Start opens frame two, and from then on b
                      // updates between a and z.
                      a->onStart = [b] { b->SetEnabled(false); };
                      // Re-enabled by a later component's Start, after b's turn has passed.
                      auto* z = w.CreateObject("z")->AddComponent<Starter>(log, "z");
                      z->onStart = [b] { b->SetEnabled(true); };
                  },
                  2,
                  {"a:Start", "z:Start", "a:Update", "z:Update", "b:Start", "a:Update",
                   "b:Update", "z:Update"}},
        OrderCase{"ComponentsWithoutHooksDoNotDisturbTheOthers",
                  [](World& w, Log& log) {
                      // The quiet components sit before and between the logging ones, so a slip in
                      // positions when they are skipped would change the order of a and b.
                      w.CreateObject("q")->AddComponent<Quiet>();
                      w.CreateObject("a")->AddComponent<Starter>(log, "a");
                      w.CreateObject("r")->AddComponent<Quiet>();
                      w.CreateObject("b")->AddComponent<Starter>(log, "b");
                  },
                  2,
                  {"a:Start", "b:Start", "a:Update", "b:Update", "a:Update", "b:Update"}},
        OrderCase{"RoutinesResumeInUpdateOrderNotInTheOrderStarted",
                  [](World& w, Log& log) {
                      auto* a = w.CreateObject("a")->AddComponent<Looper>(log, "a");
                      auto* b = w.CreateObject("b")->AddComponent<Looper>(log, "b");
                      // Started in reverse on purpose: each frame must still resume a's routine
                      // before b's.
                      b->Begin();
                      a->Begin();
                  },
                  2,
                  {"a:resume", "b:resume", "a:resume", "b:resume"}}));

TEST(HookOrder, DestroyedComponentsLeaveEverySweepAndTheRestKeepTheirOrder) {
    Log log;
    Runtime runtime;
    World& w = runtime.world();
    w.CreateObject("a")->AddComponent<Starter>(log, "a");
    Object* b = w.CreateObject("b");
    b->AddComponent<Starter>(log, "b");
    // Gives b a second component with a running routine, so destroying b has to clear the routine
    // sweep as well as the Update sweep.
    b->AddComponent<Looper>(log, "bl")->Begin();
    w.CreateObject("c")->AddComponent<Starter>(log, "c");
    Object* d = w.CreateObject("d");
    d->AddComponent<Starter>(log, "d")->SetEnabled(false);  // waits for Start
    runtime.Step(0.0);
    b->Destroy();
    d->Destroy();
    runtime.Step(0.0);  // the flush at the end of this frame renumbers the rest
    // Drops everything logged so far, so that only the frames after the renumbering are compared.
    log.clear();
    w.CreateObject("e")->AddComponent<Starter>(log, "e");
    runtime.Step(0.0);
    runtime.Step(0.0);
    // The new e starts before any Update of its frame and then takes the last place. Nothing of b,
    // its routine or d may appear, and d, disabled all along, never started.
    EXPECT_EQ(log, (Log{"e:Start", "a:Update", "c:Update", "e:Update", "a:Update", "c:Update",
                        "e:Update"}));
}

TEST(HookOrder, ALateComponentAfterQuietOnesStillGetsEveryHook) {
    Log log;
    Runtime runtime;
    World& w = runtime.world();
    for (int i = 0; i < 3; ++i) w.CreateObject("q")->AddComponent<Quiet>();
    // A step of 0.02 s owes one fixed step, so the FixedUpdate sweep runs too and not just the
    // per-frame ones.
    runtime.Step(0.02);  // the quiet ones are found out and leave the sweeps
    // One more quiet component goes in ahead of a, so a follows both components that have already
    // left the sweeps and one that has not been visited yet.
    w.CreateObject("q")->AddComponent<Quiet>();
    w.CreateObject("a")->AddComponent<Starter>(log, "a");
    runtime.Step(0.02);
    runtime.Step(0.02);
    // Starter has no FixedUpdate or LateUpdate, so each frame adds just its Update, with Start
    // ahead of the first.
    EXPECT_EQ(log, (Log{"a:Start", "a:Update", "a:Update"}));
}

}  // namespace
}  // namespace engine::test
