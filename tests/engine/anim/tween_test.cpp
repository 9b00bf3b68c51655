/*
 * Checks the easing curves as plain functions of time, then runs tweens inside a real Runtime
 * stepped by hand. A tween test starts tweens on freshly made objects, steps a fixed number of
 * frames and reads the result back from the transform, renderer or UI component. Since the frame
 * length is fixed, each frame count stands for a known time, and the expected values follow from
 * it. The later tests cover delays, loops, pausing, killing, destroyed targets and fading a whole
 * subtree.
 */
#include <gtest/gtest.h>

#include "engine/anim/easing.h"
#include "engine/anim/tween_system.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace engine::test {
namespace {

using anim::Ease;

TEST(EasingTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Written out by hand, so a new ease is covered only once it is added here.
    const Ease all[] = {Ease::Linear,  Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad,
                        Ease::InCubic, Ease::OutCubic,   Ease::InOutCubic, Ease::InBack,
                        Ease::OutBack, Ease::OutElastic, Ease::OutBounce,  Ease::InOutSine};
    for (Ease e : all) {
        EXPECT_NEAR(anim::Evaluate(e, 0.0f), 0.0f, 1e-6f) << anim::EaseName(e);
        EXPECT_NEAR(anim::Evaluate(e, 1.0f), 1.0f, 1e-6f) << anim::EaseName(e);
        EXPECT_NEAR(anim::Evaluate(e, -3.0f), 0.0f, 1e-6f) << anim::EaseName(e);  // clamped
        EXPECT_NEAR(anim::Evaluate(e, 7.0f), 1.0f, 1e-6f) << anim::EaseName(e);
    }
}

TEST(EasingTest, Shapes) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // Worked out by hand from each curve's formula.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},          {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},         {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},    {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f}, {Ease::OutBounce, 2.0f / 2.75f, 1.0f},
    };
    // The two OutBounce points are where the curve touches 1 before its end: 7.5625 × (1 / 2.75)²
    // = 1 for the first.
    for (const Case& c : cases)
        EXPECT_NEAR(anim::Evaluate(c.ease, c.t), c.value, 1e-4f) << anim::EaseName(c.ease);
    // Back overshoots past the end, elastic swings about it, bounce never passes it.
    float maxBack = 0, maxElastic = 0, minElasticLate = 2, maxBounce = 0;
    for (int i = 0; i <= 100; ++i) {
        float t = i / 100.0f;
        maxBack = std::max(maxBack, anim::Evaluate(Ease::OutBack, t));
        maxElastic = std::max(maxElastic, anim::Evaluate(Ease::OutElastic, t));
        // Skips the climb from 0, which lies below 1 for any ease; only a later dip shows the
        // swing.
        if (t > 0.2f)
            minElasticLate = std::min(minElasticLate, anim::Evaluate(Ease::OutElastic, t));
        maxBounce = std::max(maxBounce, anim::Evaluate(Ease::OutBounce, t));
    }
    EXPECT_GT(maxBack, 1.05f);
    EXPECT_GT(maxElastic, 1.1f);
    EXPECT_LT(minElasticLate, 1.0f);
    EXPECT_LE(maxBounce, 1.0f + 1e-6f);
    // InBack has its overshoot at the start, so it first goes below 0.
    EXPECT_LT(anim::Evaluate(Ease::InBack, 0.2f), 0.0f);
}

class TweenTest : public ::testing::Test {
  protected:
    // 50 frames a second makes a frame 0.02 s, on which the frame counts below depend.
    TweenTest() : tweens(anim::TweenSystem::Of(runtime)) { runtime.time().SetTargetFrameRate(50); }
    Object* Make(const char* name) { return runtime.world().CreateObject(name); }
    // Frames of 0.02 s.
    void Frames(int n) { runtime.StepFrames(n); }

    // Must stay declared before tweens: members are initialised in declaration order, and the
    // reference is obtained from this runtime.
    Runtime runtime;
    anim::TweenSystem& tweens;
};

TEST_F(TweenTest, ReachesExactEndValuesOfEveryProperty) {
    Object* o = Make("o");
    o->transform().SetLocalPosition({1, 2, 3});
    tweens.Move(*o, {5, -2, 3}, 0.3f).SetEase(Ease::OutBack);
    tweens.Scale(*o, 2.5f, 0.2f).SetEase(Ease::OutElastic);
    tweens.Rotate(*o, 270.0f, 0.1f);
    Object* ui = Make("ui");
    auto* rt = ui->AddComponent<ui::RectTransform>();
    auto* image = ui->AddComponent<ui::Image>();
    tweens.MoveAnchored(*ui, {100, -40}, 0.25f).SetEase(Ease::OutBounce);
    tweens.Tint(*ui, render::Color(1, 0, 0, 0.5f), 0.25f);
    Object* sprite = Make("sprite");
    auto* sr = sprite->AddComponent<render::SpriteRenderer>();
    tweens.Fade(*sprite, 0.25f, 0.1f);
    Object* group = Make("group");
    auto* g = group->AddComponent<ui::CanvasGroup>();
    group->AddComponent<ui::Label>();  // the group takes the fade, not the label
    tweens.Fade(*group, 0.0f, 0.1f);

    // 0.32 s, just past the longest tween here, the 0.3 s move.
    Frames(16);
    // Compared exactly on purpose: a finished tween must land on its end value, without the
    // rounding error of the ease or of summed frame times.
    EXPECT_EQ(o->transform().localPosition(), Vec3(5, -2, 3));
    // A single scale number applies to x and y and leaves z at 1.
    EXPECT_EQ(o->transform().localScale(), Vec3(2.5f, 2.5f, 1.0f));
    EXPECT_EQ(o->transform().localEulerAngles().z, 270.0f);
    EXPECT_EQ(rt->anchoredPosition(), Vec2(100, -40));
    EXPECT_EQ(image->color(), render::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(sr->alpha(), 0.25f);
    EXPECT_EQ(g->alpha(), 0.0f);
    EXPECT_EQ(group->GetComponent<ui::Label>()->alpha(), 1.0f);
    // Finished tweens must also leave the system, not just stop moving.
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, MidwayFollowsTheEaseAndStartsFromTheCurrentValue) {
    Object* o = Make("o");
    o->transform().SetLocalPosition({10, 0, 0});
    tweens.Move(*o, {20, 0, 0}, 0.2f).SetEase(Ease::Linear);
    Frames(5);  // 0.1 s
    EXPECT_NEAR(o->transform().localPosition().x, 15.0f, 1e-4f);
    // Without From this move would start at 15, where the first one has brought the object.
    tweens.Move(*o, {0, 0, 0}, 0.2f)
        .SetEase(Ease::InQuad)
        .From(anim::TweenValue::Of(Vec3{40, 0, 0}));
    // From shows at once: no frame at the old value.
    EXPECT_EQ(o->transform().localPosition().x, 40.0f);
}

TEST_F(TweenTest, DelayLoopsPingPongAndCompletionOnce) {
    Object* o = Make("o");
    int completions = 0;
    tweens.Move(*o, {1, 0, 0}, 0.1f)
        .SetEase(Ease::Linear)
        .SetDelay(0.1f)
        .SetLoops(3, anim::Tween::LoopType::PingPong)
        .OnComplete([&] { ++completions; });
    Frames(4);  // 0.08 s: still waiting
    EXPECT_EQ(o->transform().localPosition().x, 0.0f);
    Frames(6);  // 0.2 s: one run out, 0.2 ... the delay ended at 0.1, so 0.1 s into the loops: at 1
    EXPECT_NEAR(o->transform().localPosition().x, 1.0f, 1e-4f);
    Frames(3);  // 0.06 s back
    // 0.06 s into a 0.1 s run back from 1: 1 - 0.6 = 0.4.
    EXPECT_NEAR(o->transform().localPosition().x, 0.4f, 1e-4f);
    // Brings the total to 0.66 s, well past the end at 0.1 + 3 × 0.1 = 0.4 s, so a second
    // completion call would be counted.
    Frames(20);
    EXPECT_EQ(o->transform().localPosition().x, 1.0f);  // three runs: out, back, out
    EXPECT_EQ(completions, 1);

    Object* r = Make("r");
    tweens.Rotate(*r, 90.0f, 0.1f)
        .SetEase(Ease::Linear)
        .SetLoops(2, anim::Tween::LoopType::PingPong);
    Frames(20);
    EXPECT_EQ(r->transform().localEulerAngles().z, 0.0f);  // there and back

    Object* forever = Make("forever");
    anim::Tween& t = tweens.Scale(*forever, 2.0f, 0.1f).SetLoops(-1);
    // Taken straight after Scale, before another tween is started, so that it refers to this one.
    anim::TweenHandle handle = tweens.LastHandle();
    // 2 s, or twenty runs of 0.1 s: a loop count of -1 must not run out.
    Frames(100);
    EXPECT_TRUE(handle.isAlive());
    EXPECT_FALSE(t.isComplete());
    // Killing with true jumps to the end value at once; the scale is read before another frame
    // runs.
    handle.Kill(true);
    EXPECT_EQ(forever->transform().localScale(), Vec3(2, 2, 1));
    // The handle is checked only after one more frame, so the test does not require it to go dead
    // inside Kill.
    Frames(1);
    EXPECT_FALSE(handle.isAlive());
}

TEST_F(TweenTest, PausedGameFreezesScaledTweensOnly) {
    Object* scaled = Make("scaled");
    Object* real = Make("real");
    tweens.Move(*scaled, {1, 0, 0}, 0.1f);
    tweens.Move(*real, {1, 0, 0}, 0.1f).SetUnscaledTime(true);
    runtime.time().SetTimeScale(0.0f);
    // 0.2 s of real time, twice the length of either move, yet none of it counts as scaled time.
    Frames(10);
    EXPECT_EQ(scaled->transform().localPosition().x, 0.0f);
    EXPECT_EQ(real->transform().localPosition().x, 1.0f);
    runtime.time().SetTimeScale(1.0f);
    // The frozen move must pick up again and finish, not be dropped by the pause.
    Frames(10);
    EXPECT_EQ(scaled->transform().localPosition().x, 1.0f);
}

TEST_F(TweenTest, DestroyedTargetStopsWithoutCompleting) {
    Object* o = Make("o");
    bool completed = false;
    tweens.Scale(*o, 3.0f, 0.2f).OnComplete([&] { completed = true; });
    Frames(2);
    // Destroyed 0.04 s into a 0.2 s tween; the 20 frames that follow would have been enough to
    // complete it.
    o->Destroy();
    Frames(20);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.activeCount(), 0u);

    Object* p = Make("p");
    tweens.Move(*p, {4, 0, 0}, 0.2f);
    // No frame is stepped after this, so the kill itself has to write the end position.
    tweens.KillTweensOf(*p, true);
    EXPECT_EQ(p->transform().localPosition().x, 4.0f);
}

TEST_F(TweenTest, SubtreeFadeKeepsEachAlphaProportion) {
    Object* root = Make("root");
    Object* a = runtime.world().CreateObject("a", root);
    Object* b = runtime.world().CreateObject("b", a);
    auto* sa = a->AddComponent<render::SpriteRenderer>();
    auto* sb = b->AddComponent<render::SpriteRenderer>();
    sb->SetAlpha(0.5f);
    // The 0.5 acts as a factor on each starting alpha: 1 × 0.5 = 0.5 for a and 0.5 × 0.5 = 0.25
    // for b. A plain fade to 0.5 would leave b unchanged. The root has no renderer, and b is a
    // grandchild, so the fade has to reach below the direct children.
    tweens.FadeSubtree(*root, 0.5f, 0.1f);
    Frames(10);
    EXPECT_FLOAT_EQ(sa->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(sb->alpha(), 0.25f);
}

}  // namespace
}  // namespace engine::test
