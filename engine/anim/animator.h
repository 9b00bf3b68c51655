#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_state.h"
#include "engine/core/component.h"

namespace engine::anim {

// A state machine that animates its object: named parameters (bool, float, int, trigger)
// that game code sets, states that play tracks and call back when they are entered and left,
// and transitions between states on parameter conditions or at a state's end.
//
// Lifecycle:
//  - When the animator is enabled (its object shown) it starts over: the default state (the
//    first one added, unless set) is entered, its first pose applied at once so nothing shows
//    in its end pose for a frame, and, when it had run before, parameters go back to their
//    defaults (values set while a scene is built, before the first enable, are kept). So
//    re-showing an object (deactivate, activate) restarts its appear animation.
//    keepStateOnDisable keeps state and parameters instead.
//  - Each Update: the entered state's enter callbacks run if they have not yet (the state
//    entered on enable calls back in the animator's first Update); the state's time advances
//    by the frame time × animator speed × state speed (× its speed parameter); its tracks and
//    behaviours run; then at most one transition is taken: the old state's exit callbacks
//    run, then the new state's enter callbacks, and its first pose is applied.
//  - Enter and exit callbacks run once per visit of a state. A disabled animator calls no
//    exit callback for the state it was in.
//
// Setting or reading a parameter that was never added does nothing and reads as false / 0, so
// game code that drives an optional animation needs no checks.
class Animator : public Component {
  public:
    enum class ParameterType { Bool, Float, Int, Trigger };

    void AddBool(std::string name, bool defaultValue = false);
    void AddFloat(std::string name, float defaultValue = 0.0f);
    void AddInt(std::string name, int defaultValue = 0);
    void AddTrigger(std::string name);
    bool HasParameter(std::string_view name) const { return params_.find(name) != params_.end(); }

    // Each answers whether the parameter exists with that type.
    bool SetBool(std::string_view name, bool value);
    bool SetFloat(std::string_view name, float value);
    bool SetInteger(std::string_view name, int value);
    bool SetTrigger(std::string_view name);
    bool ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    // States keep their addresses for the animator's life.
    AnimatorState& AddState(std::string name);
    AnimatorState* FindState(std::string_view name);
    void SetDefaultState(std::string_view name);
    const std::string& defaultState() const;
    // A transition is complete (its conditions, exit time) when the animator next runs.
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to);

    // The state now (empty before the animator first ran), and how far into it: seconds of
    // state time / its duration, growing past 1 through a looping state's cycles (1 for a
    // state without duration).
    const std::string& currentState() const;
    bool IsInState(std::string_view name) const { return currentState() == name; }
    float normalizedTime() const;
    // How many times each state has been entered (its enter callbacks ran), for tools.
    int EnterCount(std::string_view name) const;

    // What enabling does: parameters back to their defaults and the default state entered
    // again, its first pose applied now and its enter callbacks due at the next Update. An
    // animator enabled before it had states starts over by itself at its first Update; the
    // common-state builders call this when they add states to a running animator.
    void StartOver();

    // Jumps to a state now, with exit and enter callbacks; normalizedTime into it.
    void Play(std::string_view state, float normalizedTime = 0.0f);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool unscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    bool keepStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // Moves the machine on by seconds of its own time, as Update does.
    void Advance(float seconds);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    struct Parameter {
        ParameterType type;
        float value;
        float defaultValue;
    };
    struct BoundTrack {
        const AnimatorTrack* track;
        PropertyAccessor accessor;
        std::optional<TweenValue> from;
    };

    // A way out of one state: the transition (by index), the state it leads to (-1: none has
    // that name) and the parameter each condition reads (null: never added).
    struct Route {
        std::size_t transition;
        int to;
        std::vector<const Parameter*> conditions;
    };
    struct StateRoutes {
        std::vector<Route> routes;  // in the order they are tried: any-state ones first
        bool timed = false;         // one waits for an exit time, so the state's time matters
    };

    void AddParameter(std::string name, ParameterType type, float defaultValue);
    void Write(Parameter& p, float value);
    void ResolveRoutes();
    Parameter* Find(std::string_view name, ParameterType type);
    const Parameter* Find(std::string_view name, ParameterType type) const;
    void Restart(bool resetParameters);
    void Enter(int state, float normalizedTime, bool callNow);
    void CallEnter();
    void CallExit();
    void ApplyTracks(float normalizedTime);
    bool Holds(const Route& route) const;
    bool TryTransitions();
    float StateSpeed() const;
    int IndexOf(std::string_view name) const;

    std::map<std::string, Parameter, std::less<>> params_;
    std::vector<std::unique_ptr<AnimatorState>> states_;
    std::vector<AnimatorTransition> transitions_;
    std::map<std::string, int, std::less<>> enterCounts_;
    int defaultState_ = 0;
    int current_ = -1;
    float stateTime_ = 0.0f;
    bool entered_ = false;  // the current state's enter callbacks ran
    bool hasRun_ = false;   // enabled before: a later enable resets the parameters
    std::vector<BoundTrack> bound_;
    // The transitions sorted by the state they leave, worked out again at the first Update
    // after a state, parameter or transition was added. Whether one holds depends only on the
    // state, the parameters and (for timed routes) the state's time: while the state and the
    // parameters read as when none held, untimed routes are not tried again.
    std::vector<StateRoutes> routes_;
    bool routesStale_ = true;
    std::uint64_t parameterWrites_ = 0;  // grows whenever a parameter's value changes
    int quietState_ = -1;                // where no route held, at parameterWrites_ == quietAt_
    std::uint64_t quietAt_ = 0;
    float speed_ = 1.0f;
    bool unscaledTime_ = false;
    bool keepStateOnDisable_ = false;
};

}  // namespace engine::anim
