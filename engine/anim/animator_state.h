#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/anim/tween_property.h"

namespace engine::anim {

class Animator;

// Code that belongs to a state, told when the state is entered, each frame while it runs and
// when it is left (the star that plays its sound as it appears and reports when its appear
// state ends). Owned by the state.
class StateBehaviour {
  public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&, float /*normalizedTime*/) {}
    virtual void OnStateExit(Animator&) {}
};

// One property animated over part of a state: between normalised times `begin` and `end` of
// the state it moves from `from` to `to` with the ease; before `begin` it holds `from`, after
// `end` it holds `to`. Without a from value, the property's value when the state is entered is
// the start. `path` names a descendant of the animator's object ("Face", "Window/Star"),
// empty for the object itself.
struct AnimatorTrack {
    std::string path;
    TweenProperty property = TweenProperty::LocalScale;
    std::optional<TweenValue> from;
    TweenValue to;
    float begin = 0.0f;
    float end = 1.0f;
    Ease ease = Ease::Linear;
};

// A state of an animator: a duration in seconds (0: it holds still and only its transitions
// matter), looping or not, its tracks and its callbacks. Its speed multiplies its time; with
// speedParameter the float parameter of that name multiplies it too (a carrier that speeds up
// each round), and with cycleOffsetParameter a looping state runs that far ahead in its
// cycle, read every frame (two carriers half a cycle apart).
struct AnimatorState {
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    float speed = 1.0f;
    std::string speedParameter;
    std::string cycleOffsetParameter;
    std::vector<AnimatorTrack> tracks;
    std::vector<std::function<void(Animator&)>> onEnter;
    std::vector<std::function<void(Animator&)>> onExit;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;

    // Builders.
    AnimatorState& Duration(float seconds, bool looping = false) {
        duration = seconds;
        loop = looping;
        return *this;
    }
    AnimatorState& Track(AnimatorTrack track) {
        tracks.push_back(std::move(track));
        return *this;
    }
    AnimatorState& Animate(TweenProperty property, std::optional<TweenValue> from, TweenValue to,
                           Ease ease = Ease::Linear, float begin = 0.0f, float end = 1.0f,
                           std::string path = {}) {
        tracks.push_back({std::move(path), property, from, to, begin, end, ease});
        return *this;
    }
    AnimatorState& OnEnter(std::function<void(Animator&)> fn) {
        onEnter.push_back(std::move(fn));
        return *this;
    }
    AnimatorState& OnExit(std::function<void(Animator&)> fn) {
        onExit.push_back(std::move(fn));
        return *this;
    }
    AnimatorState& AddBehaviour(std::unique_ptr<StateBehaviour> b) {
        behaviours.push_back(std::move(b));
        return *this;
    }
};

// A test on a parameter that a transition needs.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

// A way from one state to another (from empty: from any state). It is taken on the first
// frame its conditions all hold and, with an exit time, the state has run that far (1 = its
// end; a looping state counts its cycles: 2.0 is the end of the second); a transition with
// an exit time and no conditions is the state's natural end. Any-state transitions are tried
// first and never lead back into the state they leave unless canTransitionToSelf. Triggers a
// taken transition tested are consumed.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    bool canTransitionToSelf = false;

    AnimatorTransition& When(std::string parameter,
                             AnimatorCondition::Mode mode = AnimatorCondition::Mode::If,
                             float threshold = 0.0f) {
        conditions.push_back({std::move(parameter), mode, threshold});
        return *this;
    }
    AnimatorTransition& WhenNot(std::string parameter) {
        return When(std::move(parameter), AnimatorCondition::Mode::IfNot);
    }
    AnimatorTransition& AtExitTime(float normalizedTime = 1.0f) {
        exitTime = normalizedTime;
        return *this;
    }
};

}  // namespace engine::anim
