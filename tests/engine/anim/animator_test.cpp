/*
 * Exercises the animator's state machine by building small machines, setting parameters and
 * stepping whole frames. The frame rate is fixed at 50, so a frame stands for 0.02 s and the frame
 * counts in the tests are really durations. A parameter opens a transition, the transition runs
 * exit and enter callbacks, and the tracks of the current state move the object's transform, which
 * the tests read back. Some machines are put together state by state, others by the shared Build
 * functions. A parameter takes effect when the machine is next stepped, so tests that set one step
 * frames before they look at the state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"

namespace engine::test {
namespace {

using anim::Animator;
using Log = std::vector<std::string>;

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() { runtime.time().SetTargetFrameRate(50); }
    // The object is created active outside any construction scope, so its animator is enabled at
    // once and a Build function called afterwards already poses it.
    Animator* Make(Object** out = nullptr) {
        Object* o = runtime.world().CreateObject("animated");
        if (out) *out = o;
        return o->AddComponent<Animator>();
    }
    // Every state's enter and exit logged as "Name:Enter" / "Name:Exit".
    static void LogStates(Animator& a, Log& log, std::initializer_list<const char*> names) {
        // Call this after the states exist and before the first frame, which is early enough to
        // see the first state's enter. The handlers keep a reference to `log`, so it has to
        // outlive the frames stepped.
        for (const char* n : names) {
            std::string s = n;
            a.FindState(n)->OnEnter([&log, s](Animator&) { log.push_back(s + ":Enter"); });
            a.FindState(n)->OnExit([&log, s](Animator&) { log.push_back(s + ":Exit"); });
        }
    }
    void Frames(int n) { runtime.StepFrames(n); }

    Runtime runtime;
};

TEST_F(AnimatorTest, ParametersOfEachTypeAndUnknownNames) {
    Animator* a = Make();
    a->AddBool("display");
    a->AddFloat("animationSpeed", 1.0f);
    a->AddInt("round", 2);
    a->AddTrigger("go");
    EXPECT_TRUE(a->SetBool("display", true));
    EXPECT_TRUE(a->GetBool("display"));
    EXPECT_TRUE(a->SetFloat("animationSpeed", 2.5f));
    EXPECT_FLOAT_EQ(a->GetFloat("animationSpeed"), 2.5f);
    // Never set, so this is the default given to AddInt.
    EXPECT_EQ(a->GetInteger("round"), 2);
    EXPECT_TRUE(a->SetTrigger("go"));
    EXPECT_TRUE(a->GetBool("go"));
    // Unknown names and wrong types change nothing and read as nothing.
    EXPECT_FALSE(a->SetBool("slideLeft", true));
    EXPECT_FALSE(a->GetBool("slideLeft"));
    // `display` is a bool: setting it as a float is refused and its earlier true stays.
    EXPECT_FALSE(a->SetFloat("display", 3.0f));
    EXPECT_TRUE(a->GetBool("display"));
    EXPECT_FALSE(a->SetBool("animationSpeed", false));
    EXPECT_FLOAT_EQ(a->GetFloat("animationSpeed"), 2.5f);
    EXPECT_FALSE(a->HasParameter("offset"));
}

TEST_F(AnimatorTest, EnterAndExitOncePerVisit) {
    Object* o;
    Animator* a = Make(&o);
    anim::BuildShowHide(*a, {});
    Log log;
    LogStates(*a, log, {"Hidden", "Showing", "Shown", "Hiding"});
    Frames(3);
    // Three frames spent in one state still give a single enter.
    EXPECT_EQ(log, (Log{"Hidden:Enter"}));

    a->SetBool("show", true);
    Frames(30);  // the show takes 0.25 s
    a->SetBool("show", false);
    Frames(30);
    a->SetBool("show", true);
    Frames(30);
    EXPECT_EQ(log, (Log{"Hidden:Enter", "Hidden:Exit", "Showing:Enter", "Showing:Exit",
                        "Shown:Enter", "Shown:Exit", "Hiding:Enter", "Hiding:Exit", "Hidden:Enter",
                        "Hidden:Exit", "Showing:Enter", "Showing:Exit", "Shown:Enter"}));
    EXPECT_EQ(a->EnterCount("Showing"), 2);
    EXPECT_EQ(o->transform().localScale(), Vec3(1, 1, 1));

    // Cut short: the hide reverses into a show from where it was.
    a->SetBool("show", false);
    // 0.1 s into the hide, so the scale is strictly between its two ends.
    Frames(5);
    float midway = o->transform().localScale().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    a->SetBool("show", true);
    // The first frame takes the transition; the second one below lets the new show move the scale.
    Frames(1);
    EXPECT_TRUE(a->IsInState("Showing"));
    Frames(1);
    // A show that started over from 0 would fall far below the scale it was cut at; the factor
    // leaves room for a small difference.
    EXPECT_GT(o->transform().localScale().x, midway * 0.9f);  // no jump back to 0
}

TEST_F(AnimatorTest, ReshowingRestartsTheAppearAnimation) {
    Object* o;
    Animator* a = Make(&o);
    anim::BuildAppear(*a, {});
    Log log;
    LogStates(*a, log, {"Appear", "Shown"});
    // The first pose is applied as soon as the animator is enabled: scale 0, not a frame at 1.
    EXPECT_EQ(o->transform().localScale(), Vec3(0, 0, 1));
    Frames(30);
    EXPECT_TRUE(a->IsInState("Shown"));
    EXPECT_EQ(o->transform().localScale(), Vec3(1, 1, 1));

    // Neither check below is preceded by a frame: enabling the object alone has to restart the
    // state and apply its first pose.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(a->IsInState("Appear"));
    EXPECT_EQ(o->transform().localScale(), Vec3(0, 0, 1));
    Frames(30);
    // There is no "Shown:Exit" between the visits: disabling the object drops the state without
    // running its exit callbacks.
    EXPECT_EQ(log, (Log{"Appear:Enter", "Appear:Exit", "Shown:Enter", "Appear:Enter", "Appear:Exit",
                        "Shown:Enter"}));
}

TEST_F(AnimatorTest, ParametersGoBackToDefaultsWhenShownAgainUnlessKept) {
    Object* o;
    Animator* a = Make(&o);
    anim::BuildBounce(*a, {});
    a->SetBool("play", true);
    Frames(2);
    EXPECT_TRUE(a->IsInState("Bounce"));
    // With the default setting, disabling loses both the parameter and the current state, so the
    // machine is back in Idle with `play` false.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FALSE(a->GetBool("play"));
    EXPECT_TRUE(a->IsInState("Idle"));

    // From here on a disable must keep both, so the machine comes back in Bounce.
    a->SetKeepStateOnDisable(true);
    a->SetBool("play", true);
    Frames(2);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(a->GetBool("play"));
    EXPECT_TRUE(a->IsInState("Bounce"));
}

TEST_F(AnimatorTest, ValuesSetWhileTheSceneIsBuiltSurviveTheFirstEnable) {
    Object* o = runtime.world().CreateObject("pulse");
    Animator* a = nullptr;
    {
        // The animator is not enabled while the scope lives, so its first enable comes after
        // `play` was set. That enable must not reset parameters to their defaults as later ones
        // do, or values chosen while building a scene would be lost.
        World::ConstructionScope scope(runtime.world());
        a = o->AddComponent<Animator>();
        anim::BuildBounce(*a, {});
        a->SetBool("play", true);  // before the animator was ever enabled
    }
    Frames(2);
    EXPECT_TRUE(a->IsInState("Bounce"));
}

TEST_F(AnimatorTest, TriggersAreConsumedExitTimesWaitAndAnyStateWins) {
    Animator* a = Make();
    a->AddTrigger("go");
    a->AddFloat("speed", 0.0f);
    // The first state added is the one the machine starts in.
    a->AddState("Idle");
    a->AddState("Run").Duration(0.2f);
    a->AddState("Rest");
    a->AddState("Alarm");
    a->AddTransition("Idle", "Run").When("go");
    a->AddTransition("Run", "Rest").AtExitTime(1.0f);
    a->AddTransition("Rest", "Run").When("go");
    a->AddAnyStateTransition("Alarm").When("speed", anim::AnimatorCondition::Mode::Greater, 10.0f);
    // Brings the machine into Idle before the trigger is set.
    Frames(1);
    a->SetTrigger("go");
    Frames(1);
    EXPECT_TRUE(a->IsInState("Run"));
    EXPECT_FALSE(a->GetBool("go"));  // consumed by the transition
    Frames(5);                       // 0.1 s: half way
    EXPECT_TRUE(a->IsInState("Run"));
    // 0.1 s of 0.2 s is 0.5. One frame is worth 0.1 here, so the tolerance does not let a whole
    // frame more or less pass.
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 0.06f);
    // Eleven frames in all are 0.22 s, past the exit time at the end of the 0.2 s state.
    Frames(6);
    EXPECT_TRUE(a->IsInState("Rest"));
    // A trigger set where no transition wants it waits for one that does.
    a->SetFloat("speed", 11.0f);
    // Now two ways are open from Rest: Run by the trigger and Alarm by the speed. Alarm is taken,
    // and since its transition does not name the trigger, `go` stays set.
    a->SetTrigger("go");
    Frames(1);
    EXPECT_TRUE(a->IsInState("Alarm"));
    EXPECT_TRUE(a->GetBool("go"));
    Frames(3);
    // The speed is still 11, so the condition holds on each of these frames and the count would
    // climb if Alarm could lead to itself.
    EXPECT_EQ(a->EnterCount("Alarm"), 1);  // never re-entered from itself
}

TEST_F(AnimatorTest, SpeedParameterAndCycleOffset) {
    Object* o;
    Animator* a = Make(&o);
    anim::PlayOptions opts;
    opts.duration = 1.0f;
    opts.loop = true;
    opts.speedParameter = "animationSpeed";
    opts.cycleOffsetParameter = "offset";
    // The empty path means the animator's own object. The track is linear from 0 to 10, so x is
    // ten times the position in the cycle.
    opts.tracks.push_back({"", anim::TweenProperty::LocalPosition,
                           anim::TweenValue::Of(Vec3{0, 0, 0}),
                           anim::TweenValue::Of(Vec3{10, 0, 0}), 0.0f, 1.0f, anim::Ease::Linear});
    anim::BuildPlay(*a, opts);
    a->SetFloat("animationSpeed", 2.0f);
    Frames(10);  // 0.2 s at double speed
    // 0.2 s at speed 2 is 0.4 of the 1 s cycle, hence 4.
    EXPECT_NEAR(o->transform().localPosition().x, 4.0f, 1e-3f);
    Frames(20);  // 0.6 s in all: 1.2 cycles
    // 1.2 cycles wrap to 0.2, hence 2; without the loop x would rest at 10.
    EXPECT_NEAR(o->transform().localPosition().x, 2.0f, 1e-3f);

    // A second carrier starts half a cycle ahead.
    Object* o2;
    Animator* b = Make(&o2);
    anim::BuildPlay(*b, opts);
    // Set before Play, which starts the state over with this offset and poses the object at once:
    // half a cycle gives 5 with no frame stepped.
    b->SetFloat("offset", 0.5f);
    b->Play("Play");
    EXPECT_NEAR(o2->transform().localPosition().x, 5.0f, 1e-3f);
}

TEST_F(AnimatorTest, CommonStatesEndWhereTheyShould) {
    // Slide-in on a UI element: from below the screen to home and back out.
    Object* w = runtime.world().CreateObject("window");
    auto* rt = w->AddComponent<ui::RectTransform>();
    // Placed before the machine is built, because the position found then is the home that the
    // window slides to and returns from.
    rt->SetAnchoredPosition({0, 100});
    auto* slide = w->AddComponent<Animator>();
    anim::BuildSlideIn(*slide, {});
    EXPECT_EQ(rt->anchoredPosition(), Vec2(0, -2500));
    int slideInExits = 0;
    slide->FindState("SlideIn")->OnExit([&](Animator&) { ++slideInExits; });
    slide->SetBool("display", true);
    Frames(40);
    EXPECT_EQ(rt->anchoredPosition(), Vec2(0, 100));
    EXPECT_TRUE(slide->IsInState("Shown"));
    // The callback belongs to the slide-in alone; the slide back out further down is another
    // state's work.
    EXPECT_EQ(slideInExits, 1);
    slide->SetBool("display", false);
    Frames(40);
    EXPECT_EQ(rt->anchoredPosition(), Vec2(0, -2500));

    // Scale to zero once "go" is set.
    Object* coin;
    Animator* shrink = Make(&coin);
    anim::BuildScaleToZero(*shrink, {});
    // With `go` unset the coin must stay at full size, however many frames pass.
    Frames(5);
    EXPECT_EQ(coin->transform().localScale(), Vec3(1, 1, 1));
    shrink->SetBool("go", true);
    Frames(20);
    // Here z goes to 0 as well, unlike the appear animation, which starts at (0, 0, 1).
    EXPECT_EQ(coin->transform().localScale(), Vec3(0, 0, 0));
    EXPECT_TRUE(shrink->IsInState("Gone"));

    // A card turns over: edge-on half way, the face shown from then on, flat at the end.
    Object* card;
    Animator* flip = Make(&card);
    Object* face = runtime.world().CreateObject("Face", card);
    Object* cover = runtime.world().CreateObject("Cover", card);
    anim::BuildFlip(*flip, {"show", 0.4f, face, cover});
    Frames(1);
    EXPECT_FALSE(face->activeSelf());
    flip->SetBool("show", true);
    // The transition takes one frame and leaves five, 0.1 s of the turn. That is before the half
    // way point at 0.2 s, so the cover is still the side shown.
    Frames(6);  // 0.1 s of 0.4 after the transition frame
    EXPECT_GT(card->transform().localEulerAngles().y, 10.0f);
    EXPECT_TRUE(cover->activeSelf());
    // Now 13 frames of turning, 0.26 s: past half way, and the two sides have been swapped.
    Frames(8);
    EXPECT_TRUE(face->activeSelf());
    EXPECT_FALSE(cover->activeSelf());
    Frames(10);
    EXPECT_TRUE(flip->IsInState("Face"));
    // Compared exactly: the turn has to end on 0 itself, or a card at rest would stay slightly
    // tilted.
    EXPECT_EQ(card->transform().localEulerAngles().y, 0.0f);
    flip->SetBool("show", false);
    Frames(30);
    EXPECT_TRUE(flip->IsInState("Back"));
    EXPECT_FALSE(face->activeSelf());
    EXPECT_TRUE(cover->activeSelf());

    // The bounce grows and shrinks while "play" is set and settles back after.
    Object* pulse;
    Animator* bounce = Make(&pulse);
    anim::BuildBounce(*bounce, {"play", 1.2f, 0.6f});
    bounce->SetBool("play", true);
    float biggest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // The largest scale of all 60 frames is kept because the peak need not fall on a frame the
        // test could name in advance; the tolerance below allows for a peak between two frames.
        biggest = std::max(biggest, pulse->transform().localScale().x);
    }
    EXPECT_NEAR(biggest, 1.2f, 0.01f);
    bounce->SetBool("play", false);
    Frames(20);
    EXPECT_NEAR(pulse->transform().localScale().x, 1.0f, 1e-4f);
}

// A behaviour that counts its calls, owned by the state it is attached to.
class CountingBehaviour : public anim::StateBehaviour {
  public:
    // The state owns the behaviour, so the counts live in the test and are reached by reference,
    // where they can be read without asking the state for it.
    CountingBehaviour(int& enters, int& exits) : enters_(enters), exits_(exits) {}
    void OnStateEnter(Animator&) override { ++enters_; }
    void OnStateExit(Animator&) override { ++exits_; }

  private:
    int& enters_;
    int& exits_;
};

TEST_F(AnimatorTest, BehavioursAndCallbacksThatChangeTheMachine) {
    Animator* a = Make();
    anim::BuildAppear(*a, {0.1f});
    int enters = 0, exits = 0;
    a->FindState("Appear")->AddBehaviour(std::make_unique<CountingBehaviour>(enters, exits));
    // A callback that hides the animated object when the appear ends.
    a->FindState("Appear")->OnExit([](Animator& self) { self.object().SetActive(false); });
    // The appear takes 0.1 s, or five frames. Its exit callback then disables the very object
    // being animated, in the middle of the transition, and the remaining frames must not add
    // another enter or exit.
    Frames(10);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(a->object().activeSelf());
    // Enabling the object starts Appear again with its behaviour and callback still attached, so
    // the object hides itself a second time and both counts reach 2.
    a->object().SetActive(true);
    Frames(10);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(exits, 2);
}

// A machine that found no way out of its state stops looking until something it depends on
// changes: each change below comes after several quiet frames and must still be seen.
TEST_F(AnimatorTest, AQuietMachineStillSeesEveryChangeThatOpensAWay) {
    // The lambdas capture nothing, so plain function pointers hold them. `build` leaves the
    // machine with no way out of Idle, and `apply` makes the one change that opens it.
    struct Case {
        const char* change;
        void (*build)(Animator&);
        void (*apply)(Animator&);
        const char* expected;
    };
    const Case cases[] = {
        {"a parameter set",
         [](Animator& a) {
             a.AddBool("go");
             a.AddTransition("Idle", "Run").When("go");
         },
         [](Animator& a) { a.SetBool("go", true); }, "Run"},
        {"the parameter a condition names, added later",
         [](Animator& a) { a.AddTransition("Idle", "Run").When("go"); },
         [](Animator& a) { a.AddBool("go", true); }, "Run"},
        {"a transition added later", [](Animator& a) { a.AddBool("go", true); },
         [](Animator& a) { a.AddTransition("Idle", "Run").When("go"); }, "Run"},
        {"the state a transition leads to, added later",
         [](Animator& a) {
             a.AddBool("go", true);
             a.AddTransition("Idle", "Later").When("go");
         },
         [](Animator& a) { a.AddState("Later"); }, "Later"},
        {"parameters back to their defaults when shown again",
         [](Animator& a) {
             // The default is true and the value set during the build is false, so the way stays
             // shut until the disable and enable in `apply` restore the default.
             a.AddBool("go", true);
             a.SetBool("go", false);  // while built: kept at the first enable
             a.AddTransition("Idle", "Run").When("go");
         },
         [](Animator& a) {
             a.object().SetActive(false);
             a.object().SetActive(true);
         },
         "Run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Animators of earlier cases stay in the world and go on being stepped. Each has its own
        // object and parameters, so they do not affect this one.
        Animator* a = Make();
        a->AddState("Idle");
        a->AddState("Run");
        c.build(*a);
        // Long enough for the machine to find no way out and go quiet. The assertion below then
        // rules out that it had left Idle before the change.
        Frames(4);
        ASSERT_TRUE(a->IsInState("Idle"));
        c.apply(*a);
        Frames(2);
        EXPECT_EQ(a->currentState(), c.expected);
    }
}

}  // namespace
}  // namespace engine::test
