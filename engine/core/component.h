#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/weak_ref.h"

namespace engine {

class Object;
class Transform;
class Runtime;
class World;

using InvokeId = std::uint64_t;

// Behaviour attached to an object. The world calls the hooks below at fixed moments:
//  - Awake: once, when the component first finds its object active in the hierarchy (at
//    AddComponent, or at the first activation of an object created inactive). Inside a
//    construction scope (scene builders, templates) this waits until the scope ends, so a
//    template can add all its components and set their fields first.
//  - OnEnable / OnDisable: each time the component becomes active-and-enabled and stops being
//    so (its own enabled flag, its object's activation, or an ancestor's).
//  - Start: once, before the component's first Update or FixedUpdate.
//  - Update every frame, FixedUpdate every physics step of 0.02 s, LateUpdate after the frame's
//    fixed steps; only while active-and-enabled.
//  - OnDestroy: at the end of the frame in which the component or its object was destroyed, if
//    it was ever awoken.
// Components are owned by their object; pointers to them stay valid until that end of frame.
//
// The world visits a component in Update, FixedUpdate and LateUpdate only while it overrides
// them: Component's own (empty) hooks tell the world so the first time they run, and the
// component leaves that sweep. An override therefore never calls Component::Update(),
// Component::FixedUpdate() or Component::LateUpdate() itself.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;
    Runtime& runtime() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    bool isDestroyed() const { return destroying_; }

    template <class T>
    T* GetComponent() const;

    // A reference that turns null once this component is destroyed.
    template <class T = Component>
    WeakRef<T> Ref() {
        return WeakRef<T>(static_cast<T*>(this), token_);
    }

    // Calls fn after delaySeconds of scaled game time (it never fires while paused). Cancelled
    // when this component is destroyed.
    InvokeId Invoke(float delaySeconds, std::function<void()> fn);
    void CancelInvoke(InvokeId id);
    void CancelInvokes();
    bool IsInvoking() const;

    // Runs a routine now until its first wait; it then resumes on the main loop after each
    // frame's Update phase until it finishes. Routines stop when the object leaves the active
    // hierarchy or the component is destroyed.
    void StartRoutine(Routine routine);
    void StopRoutines();
    std::size_t RunningRoutines() const { return routines_.size(); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { Lacks(HOOK_UPDATE); }
    virtual void FixedUpdate() { Lacks(HOOK_FIXED_UPDATE); }
    virtual void LateUpdate() { Lacks(HOOK_LATE_UPDATE); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class Object;

    // The per-frame hooks this component was found not to override.
    static constexpr std::uint8_t HOOK_UPDATE = 1;
    static constexpr std::uint8_t HOOK_FIXED_UPDATE = 2;
    static constexpr std::uint8_t HOOK_LATE_UPDATE = 4;
    // Called by a hook this component does not override: the world drops it from that sweep.
    void Lacks(std::uint8_t hook);

    // Brings live_ in line with enabled_ and the object's activation, calling the hooks.
    void Refresh();
    void ResumeRoutines();

    Object* object_ = nullptr;
    std::size_t slot_ = 0;  // index in the world's update list
    bool enabled_ = true;
    bool live_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool resumingRoutines_ = false;
    bool stopRequested_ = false;
    bool awaitingStart_ = false;    // in the world's start queue
    bool inRoutineList_ = false;    // in the world's list of components with routines
    std::uint8_t lacks_ = 0;
    LifeToken token_ = MakeLifeToken();
    std::vector<Routine> routines_;
};

}  // namespace engine
