#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Runtime;
class Time;

// Owns every object of the running game and drives the component hooks. Root objects are
// ordered (their sibling index); each frame the runtime calls the phases below in turn.
class World {
public:
    explicit World(Runtime& runtime);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Runtime& runtime() const { return runtime_; }

    // A new active object at the origin, as the last child of parent (or the last root).
    Object* CreateObject(std::string name, Object* parent = nullptr);
    const std::vector<Object*>& roots() const { return roots_; }

    // While a construction scope is open, components added or activated wait with Awake and
    // OnEnable until the outermost scope closes; scene builders always run inside one.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& world);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        World& world_;
    };
    bool constructing() const { return constructionDepth_ > 0; }

    // Searches of the active hierarchy, in hierarchy order.
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
    Object* FindByName(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Frame phases, called by the runtime.
    void RunStarts();
    void RunUpdates();
    void RunFixedUpdates();
    void RunLateUpdates();
    void RunInvokesAndRoutines(const Time& time);
    // Destroys what was marked this frame, children first; OnDisable then OnDestroy.
    void FlushDestroyed();
    // Destroys every root that is not persistent (a scene change).
    void DestroySceneObjects();
    // Destroys everything at once, with hooks (shutdown).
    void Clear();

    std::size_t objectCount() const { return objects_.size(); }
    std::size_t componentCount() const;

    // Used by Object and Component.
    void Register(Component* component);
    // The component became active-and-enabled, or stopped being so: only live components are
    // in the per-frame sweeps, so the parts of hidden screens and windows cost a frame nothing.
    void Enlist(Component* component);
    void Delist(Component* component);
    void QueueRefresh(Component* component);
    // The component became active-and-enabled before its Start: it is started by the next
    // RunStarts (in update order, as if every component were looked at).
    void QueueStart(Component* component);
    // The component has routines to resume after each Update phase.
    void AddRoutineOwner(Component* component);
    void MarkDestroyed(Object* object);
    void MarkDestroyed(Component* component);
    std::vector<Object*>& RootList() { return roots_; }
    std::uint64_t NextComponentsVersion() { return ++componentsVersion_; }
    // A component was found not to override hook: the next sweep of it prunes its list.
    void NoteLacking(std::uint8_t hook) { lacking_ |= hook; }
    // Grows whenever some transform's world matrix may have changed (one went stale) or an
    // object changed layer. While it reads the same as when a system last looked over the
    // scene, no pose or layer changed since: the physics skips its sync of quiet steps.
    std::uint64_t changeCount() const { return changeCount_; }
    void NoteChange() { ++changeCount_; }
    InvokeId AddInvoke(Component* owner, double dueTime, std::function<void()> fn);
    void CancelInvoke(InvokeId id);
    void CancelInvokesOf(const Component* owner);
    bool HasInvokesOf(const Component* owner) const;

private:
    // Calls the hook on every live, started component of list (slots in update order) that was
    // registered before the pass began; drops those found not to override it.
    template <std::uint8_t HOOK>
    void Sweep(std::vector<std::uint32_t>& list);
    void EndConstruction();
    void DestroyNow(Object* object);
    // OnDisable and OnDestroy as due, then out of the update list.
    void TearDown(Component* component);

    struct Invoke {
        double due;
        InvokeId id;
        Component* owner;
        std::function<void()> fn;
    };

    Runtime& runtime_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<Component*> components_;  // update order; null where destroyed
    // Slots into components_, ascending: which live components may override each per-frame
    // hook, who waits for Start, who has routines. Most components need none of these sweeps.
    std::vector<std::uint32_t> updateList_;
    std::vector<std::uint32_t> fixedUpdateList_;
    std::vector<std::uint32_t> lateUpdateList_;
    std::vector<std::uint32_t> startQueue_;
    std::vector<std::uint32_t> routineOwners_;
    std::vector<Component*> pendingRefresh_;
    std::vector<Object*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<Invoke> invokes_;
    InvokeId nextInvokeId_ = 1;
    std::uint64_t componentsVersion_ = 0;
    std::uint64_t changeCount_ = 0;
    std::uint8_t lacking_ = 0;  // hooks some listed component was found not to override
    int constructionDepth_ = 0;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (Object* root : roots_) {
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Object* root : roots_) {
        auto part = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace engine
