/*
 * Moves a component through its life cycle and ties its delayed calls and routines to it. Changes
 * of its own flag, of its object's activation and its attachment all lead to Refresh, which
 * compares the wanted state with live_, updates the world's lists and calls the hooks. Delayed
 * calls are kept by the world, routines in routines_.
 */
#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
Runtime& Component::runtime() const { return object_->world().runtime(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Refresh();
}

void Component::Lacks(std::uint8_t hook) {
    lacks_ |= hook;
    object_->world().NoteLacking(hook);
}

void Component::Refresh() {
    World& w = world();
    if (w.constructing()) {
        w.QueueRefresh(this);
        return;
    }
    bool objectActive = object_->activeInHierarchy() && !object_->isDestroyed() && !destroying_;
    if (objectActive && !awoken_) {
        // Set before the call, so a Refresh triggered from inside Awake cannot run Awake twice.
        awoken_ = true;
        Awake();
        // Awake may have changed the activation; look again.
        objectActive = object_->activeInHierarchy() && !object_->isDestroyed() && !destroying_;
    }
    // Depends on the object's activation, not on enabled_: a component that is merely disabled
    // keeps its routines.
    if (!objectActive) StopRoutines();
    bool should = objectActive && enabled_;
    if (should == live_) return;
    // Updated before the hooks, so a nested Refresh, such as OnEnable calling SetEnabled(false),
    // compares against the new state.
    live_ = should;
    if (should) {
        w.Enlist(this);
        if (!started_) w.QueueStart(this);
        OnEnable();
    } else {
        w.Delist(this);
        OnDisable();
    }
}

InvokeId Component::Invoke(float delaySeconds, std::function<void()> fn) {
    if (destroying_) return 0;
    return world().AddInvoke(this, runtime().time().time() + delaySeconds, std::move(fn));
}

void Component::CancelInvoke(InvokeId id) { world().CancelInvoke(id); }
void Component::CancelInvokes() { world().CancelInvokesOf(this); }
bool Component::IsInvoking() const { return world().HasInvokesOf(this); }

void Component::StartRoutine(Routine routine) {
    if (destroying_ || !object_->activeInHierarchy()) return;
    // The first step runs at once; a routine that finishes in it is never stored.
    if (routine.Step(runtime().time())) {
        routines_.push_back(std::move(routine));
        world().AddRoutineOwner(this);
    }
}

void Component::StopRoutines() {
    if (resumingRoutines_) {
        stopRequested_ = true;  // the running routine is finished off after it yields
        return;
    }
    routines_.clear();
}

void Component::ResumeRoutines() {
    if (routines_.empty()) return;
    resumingRoutines_ = true;
    const Time& time = runtime().time();
    // Routines started while resuming are appended and wait for the next frame.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && !stopRequested_; ++i) {
        // Finished routines are replaced in place and erased after the loop, so the indices below
        // count keep their meaning.
        if (!routines_[i].Step(time)) routines_[i] = Routine();
    }
    resumingRoutines_ = false;
    if (stopRequested_) {
        stopRequested_ = false;
        routines_.clear();
        return;
    }
    std::erase_if(routines_, [](const Routine& r) { return r.done(); });
}

}  // namespace engine
