/*
 * Builds small state machines onto an animator from code. Each builder adds its parameters, states
 * whose tweens set a pose, and the transitions between them, and restarts a running animator as
 * its last step, once the machine is complete. Where a builder needs the resting scale or
 * position, it reads it from the object at build time and bakes it into the tweens, so it should
 * run while the object is at rest. The first state added is the default unless SetDefaultState
 * names another, so the order of the AddState calls matters.
 */
#include "engine/anim/common_states.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine::anim {

namespace {

using Mode = AnimatorCondition::Mode;

// Where the object sits, as the property the builders move.
TweenProperty PositionProperty(Object& o) {
    return o.GetComponent<ui::RectTransform>() ? TweenProperty::AnchoredPosition
                                               : TweenProperty::LocalPosition;
}

// Moves x and y and leaves the other components as in home: (10, 20) with the default slide offset
// (0, -2600) gives (10, -2580).
TweenValue Offset(const TweenValue& home, Vec2 by) {
    TweenValue v = home;
    v.v[0] += by.x;
    v.v[1] += by.y;
    return v;
}

// z is kept, so a factor of 0 flattens x and y but not z.
Vec3 Scaled(Vec3 s, float k) {
    return {s.x * k, s.y * k, s.z};
}

// Shows one side of a card and hides the other once the turn passes its edge.
class FlipSwap : public StateBehaviour {
  public:
    // A null side becomes an empty reference, and Swap tests each one as it uses it, so a card
    // with one side still turns.
    FlipSwap(Object* show, Object* hide)
        : show_(show ? show->Ref() : WeakRef<Object>()),
          hide_(hide ? hide->Ref() : WeakRef<Object>()) {}
    // The behaviour stays with its state from one turn to the next, so each entry has to clear the
    // flag.
    void OnStateEnter(Animator&) override { swapped_ = false; }
    void OnStateUpdate(Animator&, float t) override {
        // At half time the card stands edge on, which hides the change of sides.
        if (swapped_ || t < 0.5f) return;
        Swap();
    }
    // A turn cut short still leaves the right side up.
    void OnStateExit(Animator&) override {
        if (!swapped_) Swap();
    }

  private:
    void Swap() {
        swapped_ = true;
        if (Object* s = show_.get()) s->SetActive(true);
        if (Object* h = hide_.get()) h->SetActive(false);
    }
    WeakRef<Object> show_, hide_;
    bool swapped_ = false;
};

// A machine built onto an animator that already runs starts over with its new states.
void StartIfRunning(Animator& a) {
    if (a.isActiveAndEnabled()) a.StartOver();
}

}  // namespace

// OutBack, the default ease, carries the scale about 10 % past its end: a home of 1 is reached by
// way of 1.1.
void BuildAppear(Animator& a, const AppearOptions& o) {
    Vec3 home = a.transform().localScale();
    a.AddState("Appear")
        .Duration(o.duration)
        .Animate(TweenProperty::LocalScale, TweenValue::Of(Scaled(home, o.fromScale)),
                 TweenValue::Of(home), o.ease);
    // Equal ends make a held pose.
    a.AddState("Shown").Animate(TweenProperty::LocalScale, TweenValue::Of(home),
                                TweenValue::Of(home));
    a.AddTransition("Appear", "Shown").AtExitTime();
    StartIfRunning(a);
}

void BuildSlideIn(Animator& a, const SlideInOptions& o) {
    TweenProperty p = PositionProperty(a.object());
    TweenValue home = CurrentValue(a.object(), p);
    TweenValue away = Offset(home, o.offset);
    a.AddBool(o.parameter);
    a.AddState("Hidden").Animate(p, away, away);
    // Without a start value the slide begins wherever the object is, so a reversal doesn't jump.
    // It takes the full duration however short the way left.
    a.AddState("SlideIn").Duration(o.duration).Animate(p, std::nullopt, home, o.easeIn);
    a.AddState("Shown").Animate(p, home, home);
    a.AddState("SlideOut").Duration(o.duration).Animate(p, std::nullopt, away, o.easeOut);
    a.AddTransition("Hidden", "SlideIn").When(o.parameter);
    a.AddTransition("SlideIn", "SlideOut").WhenNot(o.parameter);
    a.AddTransition("SlideIn", "Shown").AtExitTime();
    a.AddTransition("Shown", "SlideOut").WhenNot(o.parameter);
    a.AddTransition("SlideOut", "SlideIn").When(o.parameter);
    a.AddTransition("SlideOut", "Hidden").AtExitTime();
    StartIfRunning(a);
}

void BuildShowHide(Animator& a, const ShowHideOptions& o) {
    Vec3 home = a.transform().localScale();
    // The bool and the default state have to agree: starting in "Shown" with the bool false would
    // begin hiding at once.
    a.AddBool(o.parameter, o.initiallyShown);
    // A held pose sets its values from its first frame; a moving one starts from wherever the
    // object is (so a hide cut short reverses smoothly).
    auto pose = [&](AnimatorState& s, bool shown, bool moving, Ease ease) {
        // With both scale and fade off the states still follow one another but move nothing.
        if (o.scale) {
            TweenValue to = TweenValue::Of(shown ? home : Scaled(home, 0.0f));
            s.Animate(TweenProperty::LocalScale, moving ? std::nullopt : std::optional(to), to,
                      ease);
        }
        if (o.fade) {
            // Shown means an alpha of 1, not the alpha the object had when this was built.
            TweenValue to = TweenValue::Of(shown ? 1.0f : 0.0f);
            // The fade ignores the ease passed in, since OutBack would take alpha above 1.
            s.Animate(TweenProperty::Alpha, moving ? std::nullopt : std::optional(to), to,
                      Ease::Linear);
        }
    };
    pose(a.AddState("Hidden"), false, false, Ease::Linear);
    pose(a.AddState("Showing").Duration(o.duration), true, true, Ease::OutBack);
    pose(a.AddState("Shown"), true, false, Ease::Linear);
    pose(a.AddState("Hiding").Duration(o.duration), false, true, Ease::InQuad);
    if (o.initiallyShown) a.SetDefaultState("Shown");
    a.AddTransition("Hidden", "Showing").When(o.parameter);
    a.AddTransition("Showing", "Hiding").WhenNot(o.parameter);
    a.AddTransition("Showing", "Shown").AtExitTime();
    a.AddTransition("Shown", "Hiding").WhenNot(o.parameter);
    a.AddTransition("Hiding", "Showing").When(o.parameter);
    a.AddTransition("Hiding", "Hidden").AtExitTime();
    StartIfRunning(a);
}

void BuildFlip(Animator& a, const FlipOptions& o) {
    a.AddBool(o.parameter);
    const TweenValue flat = TweenValue::Of(Vec3{0, 0, 0});
    const TweenValue edge = TweenValue::Of(Vec3{0, 90, 0});
    // Turns to the edge in the first half and back from it in the second, never on to 180 degrees,
    // so neither side is seen mirrored. With the default 0.4 seconds the card is edge on at 0.2,
    // where FlipSwap acts.
    auto turn = [&](AnimatorState& s) {
        s.Animate(TweenProperty::LocalEulerAngles, flat, edge, Ease::InQuad, 0.0f, 0.5f);
        s.Animate(TweenProperty::LocalEulerAngles, edge, flat, Ease::OutQuad, 0.5f, 1.0f);
    };
    // As the default state this is first entered without a turn before it, so it sets the visible
    // side itself. The lambda stays with the state after this call returns, hence weak references
    // to the two objects.
    a.AddState("Back")
        .Animate(TweenProperty::LocalEulerAngles, flat, flat)
        .OnEnter([face = o.face ? o.face->Ref() : WeakRef<Object>(),
                  back = o.back ? o.back->Ref() : WeakRef<Object>()](Animator&) {
            if (Object* f = face.get()) f->SetActive(false);
            if (Object* b = back.get()) b->SetActive(true);
        });
    AnimatorState& toFace = a.AddState("ToFace").Duration(o.duration);
    turn(toFace);
    toFace.AddBehaviour(std::make_unique<FlipSwap>(o.face, o.back));
    // Needs no such hook: its one way in is "ToFace", whose FlipSwap has already changed the
    // sides.
    a.AddState("Face").Animate(TweenProperty::LocalEulerAngles, flat, flat);
    AnimatorState& toBack = a.AddState("ToBack").Duration(o.duration);
    turn(toBack);
    toBack.AddBehaviour(std::make_unique<FlipSwap>(o.back, o.face));
    // The turning states leave only at their end. If the bool changes in mid-turn, the card
    // finishes turning and then turns back.
    a.AddTransition("Back", "ToFace").When(o.parameter);
    a.AddTransition("ToFace", "Face").AtExitTime();
    a.AddTransition("Face", "ToBack").WhenNot(o.parameter);
    a.AddTransition("ToBack", "Back").AtExitTime();
    StartIfRunning(a);
}

void BuildBounce(Animator& a, const BounceOptions& o) {
    Vec3 home = a.transform().localScale();
    a.AddBool(o.parameter);
    // The bounce can be left at any scale, so this eases from the current one to home.
    a.AddState("Idle").Duration(0.15f).Animate(TweenProperty::LocalScale, std::nullopt,
                                               TweenValue::Of(home), Ease::OutQuad);
    // Starts and ends each period at home, so the loop has no seam: with the defaults, 1 to 1.12
    // times home by 0.3 seconds and back by 0.6.
    a.AddState("Bounce")
        .Duration(o.period, true)
        .Animate(TweenProperty::LocalScale, TweenValue::Of(home),
                 TweenValue::Of(Scaled(home, o.scale)), Ease::OutQuad, 0.0f, 0.5f)
        .Animate(TweenProperty::LocalScale, TweenValue::Of(Scaled(home, o.scale)),
                 TweenValue::Of(home), Ease::InQuad, 0.5f, 1.0f);
    a.AddTransition("Idle", "Bounce").When(o.parameter);
    a.AddTransition("Bounce", "Idle").WhenNot(o.parameter);
    StartIfRunning(a);
}

// One way only: no transition leads back, so clearing the bool later doesn't bring the object
// back. The default InBack first swells the scale by about 10 % before shrinking it.
void BuildScaleToZero(Animator& a, const ScaleToZeroOptions& o) {
    a.AddBool(o.parameter);
    a.AddState("Idle");
    a.AddState("Shrink")
        .Duration(o.duration)
        .Animate(TweenProperty::LocalScale, std::nullopt, TweenValue::Of(Vec3{0, 0, 0}), o.ease);
    a.AddState("Gone").Animate(TweenProperty::LocalScale, TweenValue::Of(Vec3{0, 0, 0}),
                               TweenValue::Of(Vec3{0, 0, 0}));
    a.AddTransition("Idle", "Shrink").When(o.parameter);
    a.AddTransition("Shrink", "Gone").AtExitTime();
    StartIfRunning(a);
}

void BuildPlay(Animator& a, const PlayOptions& o) {
    // "Idle" has to be added before "Play" to become the default state.
    if (!o.parameter.empty()) {
        a.AddBool(o.parameter);
        a.AddState("Idle");
        a.AddTransition("Idle", "Play").When(o.parameter);
    }
    // These starting values mean normal speed and no shift until game code sets others.
    if (!o.speedParameter.empty()) a.AddFloat(o.speedParameter, 1.0f);
    if (!o.cycleOffsetParameter.empty()) a.AddFloat(o.cycleOffsetParameter, 0.0f);
    AnimatorState& play = a.AddState("Play").Duration(o.duration, o.loop);
    for (const AnimatorTrack& t : o.tracks) play.Track(t);
    play.speedParameter = o.speedParameter;
    play.cycleOffsetParameter = o.cycleOffsetParameter;
    if (!o.loop) {
        // Holds each track at its end value for the whole state, dropping the track's own ease and
        // time window but keeping its path.
        AnimatorState& done = a.AddState("Done");
        for (const AnimatorTrack& t : o.tracks)
            done.Animate(t.property, t.to, t.to, Ease::Linear, 0.0f, 1.0f, t.path);
        a.AddTransition("Play", "Done").AtExitTime();
    }
    StartIfRunning(a);
}

}  // namespace engine::anim
