/*
 * Runs a state machine over property tracks. Advance drives a frame: pending enter callbacks, then
 * time, tracks and behaviours, and last a try at leaving the state. Enter binds the new state's
 * tracks to live objects and poses them, while CallEnter and CallExit use entered_ to keep
 * callbacks paired. Transitions name states and parameters by text; ResolveRoutes turns those
 * names into indices and pointers, and routesStale_ asks for that again after something is added.
 * A count of parameter changes lets quiet frames skip testing conditions.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine::anim {

namespace {

// Returned by reference when there is no state to name, so it must outlive the call.
const std::string NO_STATE;
// Transitions taken in one Update at most: one, so every state shows for a frame.
constexpr int TRANSITIONS_PER_UPDATE = 1;

}  // namespace

// Adding a name again replaces its type, value and default in place. Routes go stale because a
// condition that found no such parameter before may find it now.
void Animator::AddParameter(std::string name, ParameterType type, float defaultValue) {
    params_[std::move(name)] = {type, defaultValue, defaultValue};
    routesStale_ = true;
}

// Setters and resets must change values through here: TryTransitions trusts the count to tell it
// that nothing changed. Writing the value already held leaves the count alone.
void Animator::Write(Parameter& p, float value) {
    // A NaN never reads as the same, so writing one always counts as a change.
    if (!(p.value == value)) ++parameterWrites_;
    p.value = value;
}

void Animator::AddBool(std::string name, bool v) {
    AddParameter(std::move(name), ParameterType::Bool, v ? 1.0f : 0.0f);
}
void Animator::AddFloat(std::string name, float v) {
    AddParameter(std::move(name), ParameterType::Float, v);
}
void Animator::AddInt(std::string name, int v) {
    AddParameter(std::move(name), ParameterType::Int, static_cast<float>(v));
}
void Animator::AddTrigger(std::string name) {
    AddParameter(std::move(name), ParameterType::Trigger, 0.0f);
}

// A parameter of another type counts as not found, so SetFloat on an Int parameter changes nothing
// and returns false.
Animator::Parameter* Animator::Find(std::string_view name, ParameterType type) {
    auto it = params_.find(name);
    return it != params_.end() && it->second.type == type ? &it->second : nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name, ParameterType type) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second.type == type ? &it->second : nullptr;
}

bool Animator::SetBool(std::string_view name, bool value) {
    Parameter* p = Find(name, ParameterType::Bool);
    if (p) Write(*p, value ? 1.0f : 0.0f);
    return p != nullptr;
}

bool Animator::SetFloat(std::string_view name, float value) {
    Parameter* p = Find(name, ParameterType::Float);
    if (p) Write(*p, value);
    return p != nullptr;
}

bool Animator::SetInteger(std::string_view name, int value) {
    Parameter* p = Find(name, ParameterType::Int);
    // Ints are stored as floats, which hold whole numbers exactly only up to 16,777,216.
    if (p) Write(*p, static_cast<float>(value));
    return p != nullptr;
}

bool Animator::SetTrigger(std::string_view name) {
    Parameter* p = Find(name, ParameterType::Trigger);
    if (p) Write(*p, 1.0f);
    return p != nullptr;
}

bool Animator::ResetTrigger(std::string_view name) {
    Parameter* p = Find(name, ParameterType::Trigger);
    if (p) Write(*p, 0.0f);
    return p != nullptr;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name, ParameterType::Bool);
    // A trigger that is set and not yet consumed reads as true.
    if (!p) p = Find(name, ParameterType::Trigger);
    return p && p->value != 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name, ParameterType::Float);
    return p ? p->value : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name, ParameterType::Int);
    return p ? static_cast<int>(p->value) : 0;
}

// Each state is allocated on its own, so references to it survive growth of the list.
AnimatorState& Animator::AddState(std::string name) {
    auto state = std::make_unique<AnimatorState>();
    state->name = std::move(name);
    states_.push_back(std::move(state));
    routesStale_ = true;
    return *states_.back();
}

// The first match wins, so a second state with the same name cannot be reached by name.
int Animator::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->name == name) return static_cast<int>(i);
    }
    return -1;
}

AnimatorState* Animator::FindState(std::string_view name) {
    int i = IndexOf(name);
    return i < 0 ? nullptr : states_[static_cast<std::size_t>(i)].get();
}

// The state must already exist, or the old default stays. The running state is not touched; the
// choice counts at the next restart.
void Animator::SetDefaultState(std::string_view name) {
    int i = IndexOf(name);
    if (i >= 0) defaultState_ = i;
}

const std::string& Animator::defaultState() const {
    return states_.empty() ? NO_STATE : states_[static_cast<std::size_t>(defaultState_)]->name;
}

// The reference points into a vector and may dangle once another transition is added, so finish
// its conditions first. The names are looked up later, so the states may be added afterwards.
AnimatorTransition& Animator::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions_.push_back(std::move(t));
    routesStale_ = true;
    return transitions_.back();
}

AnimatorTransition& Animator::AddAnyStateTransition(std::string to) {
    return AddTransition({}, std::move(to));
}

const std::string& Animator::currentState() const {
    return current_ < 0 ? NO_STATE : states_[static_cast<std::size_t>(current_)]->name;
}

// A state 2 s long, looping, at 3 s with an offset of 0.5 gives 1.5 + 0.5 = 2.0. The offset
// therefore counts towards exit times too.
float Animator::normalizedTime() const {
    if (current_ < 0) return 0.0f;
    const AnimatorState& s = *states_[static_cast<std::size_t>(current_)];
    if (s.duration <= 0.0f) return 1.0f;
    float t = stateTime_ / s.duration;
    // The offset is read every frame, so it may be set after the state began.
    if (s.loop && !s.cycleOffsetParameter.empty()) t += GetFloat(s.cycleOffsetParameter);
    return t;
}

int Animator::EnterCount(std::string_view name) const {
    auto it = enterCounts_.find(name);
    return it == enterCounts_.end() ? 0 : it->second;
}

void Animator::OnEnable() {
    // On the first enable hasRun_ is still false, which keeps parameter values set while the scene
    // was being built.
    if (!keepStateOnDisable_ || current_ < 0) Restart(hasRun_);
    hasRun_ = true;
}

void Animator::StartOver() {
    Restart(true);
}

// Calls no exit callbacks and leaves the enter callbacks for the next Advance. Parameters are
// reset before Enter because the first pose may read the cycle offset parameter.
void Animator::Restart(bool resetParameters) {
    if (resetParameters) {
        for (auto& [name, p] : params_) Write(p, p.defaultValue);
    }
    current_ = -1;
    if (states_.empty()) return;
    Enter(defaultState_, 0.0f, false);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    int i = IndexOf(state);
    if (i < 0) return;
    // A state whose enter callbacks have not run yet is left silently, so exits stay paired with
    // enters.
    if (current_ >= 0 && entered_) CallExit();
    Enter(i, normalizedTime, true);
}

float Animator::StateSpeed() const {
    const AnimatorState& s = *states_[static_cast<std::size_t>(current_)];
    float k = s.speed;
    // A speed parameter that is missing or not a Float reads as 0 and holds the state still.
    if (!s.speedParameter.empty()) k *= GetFloat(s.speedParameter);
    return k;
}

// Makes the state current and shows its first pose before callbacks run, so they see the object
// already posed. bound_ keeps pointers into the state's track list, so that list must not change
// while the state is current.
void Animator::Enter(int state, float normalizedTime, bool callNow) {
    current_ = state;
    AnimatorState& s = *states_[static_cast<std::size_t>(state)];
    stateTime_ = normalizedTime * s.duration;
    entered_ = false;
    bound_.clear();
    // Pointers are sorted, leaving the state's own list as it was. Tracks with equal begins keep
    // the order they were added, so the last added writes last.
    std::vector<const AnimatorTrack*> order;
    for (const AnimatorTrack& t : s.tracks) order.push_back(&t);
    // Later-starting tracks write over earlier ones that hold their end value.
    std::stable_sort(
        order.begin(), order.end(),
        [](const AnimatorTrack* a, const AnimatorTrack* b) { return a->begin < b->begin; });
    for (const AnimatorTrack* t : order) {
        Object* target = t->path.empty() ? &object() : object().Find(t->path);
        PropertyAccessor accessor =
            target ? MakeAccessor(*target, t->property) : PropertyAccessor{};
        // A track whose target or property cannot be found is dropped for this visit; the next
        // entry looks it up again.
        if (accessor) bound_.push_back({t, std::move(accessor), t->from});
    }
    ApplyTracks(this->normalizedTime());
    if (callNow) CallEnter();
}

void Animator::CallEnter() {
    if (current_ < 0 || entered_) return;
    // Set before the callbacks, so one that calls Advance does not start them a second time.
    entered_ = true;
    int state = current_;
    AnimatorState& s = *states_[static_cast<std::size_t>(state)];
    ++enterCounts_[s.name];
    // Callbacks may switch state or hide the object; stop calling once they did.
    for (std::size_t i = 0; i < s.onEnter.size() && current_ == state; ++i) s.onEnter[i](*this);
    for (std::size_t i = 0; i < s.behaviours.size() && current_ == state; ++i)
        s.behaviours[i]->OnStateEnter(*this);
}

void Animator::CallExit() {
    AnimatorState& s = *states_[static_cast<std::size_t>(current_)];
    // Cleared first, so an exit callback that calls Play does not run the exit callbacks again.
    entered_ = false;
    for (auto& fn : s.onExit) fn(*this);
    for (auto& b : s.behaviours) b->OnStateExit(*this);
}

void Animator::ApplyTracks(float normalizedTime) {
    if (current_ < 0) return;
    const AnimatorState& s = *states_[static_cast<std::size_t>(current_)];
    float nt = normalizedTime;
    if (s.loop) {
        // Keeps the fraction of the cycle: 2.25 becomes 0.25, -0.25 becomes 0.75, and exactly 1
        // wraps to the start pose.
        nt -= std::floor(nt);
    } else {
        nt = std::clamp(nt, 0.0f, 1.0f);
    }
    for (BoundTrack& b : bound_) {
        const AnimatorTrack& t = *b.track;
        // A track that has not begun leaves the property to the tracks before it, except at
        // the state's very start, where every track that begins at 0 sets its first pose.
        if (nt < t.begin && !(t.begin <= 0.0f)) continue;
        if (!b.accessor.alive()) continue;
        // A missing start value is read when the track first applies, not on entry, so it includes
        // what earlier tracks wrote this frame. It is then kept for the whole visit, through later
        // loops as well.
        if (!b.from) b.from = b.accessor.get();
        float span = t.end - t.begin;
        // With begin 0.25 and end 0.75, a time of 0.5 gives 0.5. A track with no span jumps
        // straight to its end value.
        float local = span > 0.0f ? (nt - t.begin) / span : 1.0f;
        local = std::clamp(local, 0.0f, 1.0f);
        // The ends bypass the ease, so the final pose is exact even if a curve does not quite
        // reach 1.
        float eased = local >= 1.0f ? 1.0f : (local <= 0.0f ? 0.0f : Evaluate(t.ease, local));
        TweenValue v = TweenValue::Lerp(*b.from, t.to, eased);
        v.channels = t.to.channels;
        b.accessor.set(v);
    }
}

void Animator::ResolveRoutes() {
    routes_.assign(states_.size(), {});
    for (std::size_t s = 0; s < states_.size(); ++s) {
        const std::string& name = states_[s]->name;
        StateRoutes& out = routes_[s];
        auto add = [&](std::size_t i) {
            const AnimatorTransition& t = transitions_[i];
            Route route{i, IndexOf(t.to), {}};
            for (const AnimatorCondition& c : t.conditions) {
                auto it = params_.find(c.parameter);
                // Map entries keep their address as parameters are added, so these pointers stay
                // good. Null marks an unknown parameter, which makes Holds fail.
                route.conditions.push_back(it == params_.end() ? nullptr : &it->second);
            }
            out.timed = out.timed || t.exitTime.has_value();
            out.routes.push_back(std::move(route));
        };
        // Any-state transitions never lead back into the state they leave, unless allowed to.
        for (std::size_t i = 0; i < transitions_.size(); ++i) {
            const AnimatorTransition& t = transitions_[i];
            if (t.from.empty() && (t.canTransitionToSelf || t.to != name)) add(i);
        }
        for (std::size_t i = 0; i < transitions_.size(); ++i) {
            if (!transitions_[i].from.empty() && transitions_[i].from == name) add(i);
        }
    }
    routesStale_ = false;
    // Forgets the quiet state, since the new routes may hold without a parameter having changed.
    quietState_ = -1;
}

// All conditions must pass; a route with none holds as soon as its exit time allows, or at once
// without one.
bool Animator::Holds(const Route& route) const {
    const AnimatorTransition& t = transitions_[route.transition];
    if (t.exitTime && normalizedTime() < *t.exitTime) return false;
    for (std::size_t i = 0; i < t.conditions.size(); ++i) {
        const AnimatorCondition& c = t.conditions[i];
        const Parameter* p = route.conditions[i];
        if (!p) return false;
        float v = p->value;
        switch (c.mode) {
            case AnimatorCondition::Mode::If:
                if (v == 0.0f) return false;
                break;
            case AnimatorCondition::Mode::IfNot:
                if (v != 0.0f) return false;
                break;
            case AnimatorCondition::Mode::Greater:
                // Written as a negated test so that NaN fails here and in Less.
                if (!(v > c.threshold)) return false;
                break;
            case AnimatorCondition::Mode::Less:
                if (!(v < c.threshold)) return false;
                break;
            case AnimatorCondition::Mode::Equals:
                if (v != c.threshold) return false;
                break;
            case AnimatorCondition::Mode::NotEqual:
                if (v == c.threshold) return false;
                break;
        }
    }
    return true;
}

bool Animator::TryTransitions() {
    if (routesStale_) ResolveRoutes();
    const StateRoutes& here = routes_[static_cast<std::size_t>(current_)];
    // Nothing that an untimed route depends on has changed since the last failed try. Timed routes
    // are tested every time, because the clock alone can make them hold.
    if (!here.timed && quietState_ == current_ && quietAt_ == parameterWrites_) return false;
    const Route* taken = nullptr;
    // The first route that holds wins, so the order in which transitions were added is their
    // priority.
    for (const Route& route : here.routes) {
        if (Holds(route)) {
            taken = &route;
            break;
        }
    }
    // A holding route to an unknown state takes no transition, consumes no triggers and keeps the
    // routes after it from being tried.
    if (!taken || taken->to < 0) {
        quietState_ = current_;
        quietAt_ = parameterWrites_;
        return false;
    }
    // Copied out because taken points into routes_, which a callback could cause to be rebuilt.
    int next = taken->to;
    // ResetTrigger ignores other types, so tested bools and numbers keep their values. Clearing
    // before the callbacks lets a trigger they set survive for the next try.
    for (const AnimatorCondition& c : transitions_[taken->transition].conditions)
        ResetTrigger(c.parameter);
    CallExit();
    Enter(next, 0.0f, true);
    return true;
}

void Animator::Advance(float seconds) {
    // Covers an animator enabled before it had states; parameters set since then are kept.
    if (current_ < 0) Restart(false);
    if (current_ < 0) return;
    CallEnter();
    // An enter callback may have disabled the animator, in which case no time passes.
    if (current_ < 0 || !isActiveAndEnabled()) return;
    // With 0.1 s, animator speed 2 and state speed 0.5, the state moves on by 0.1 s.
    stateTime_ += seconds * speed_ * StateSpeed();
    // Played backwards, a state stops at its start instead of wrapping round.
    if (stateTime_ < 0.0f) stateTime_ = 0.0f;
    float nt = normalizedTime();
    ApplyTracks(nt);
    int state = current_;
    AnimatorState& s = *states_[static_cast<std::size_t>(state)];
    for (std::size_t i = 0; i < s.behaviours.size() && current_ == state; ++i)
        s.behaviours[i]->OnStateUpdate(*this, nt);
    // Tried after the tracks, so a state that has just run out shows its end pose before it is
    // left. Time past the end is not carried over; the next state starts at 0.
    for (int i = 0; i < TRANSITIONS_PER_UPDATE && isActiveAndEnabled(); ++i) {
        if (!TryTransitions()) break;
    }
}

void Animator::Update() {
    const Time& t = runtime().time();
    Advance(unscaledTime_ ? t.unscaledDeltaTime() : t.deltaTime());
}

}  // namespace engine::anim
