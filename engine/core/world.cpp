#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {

World::World(Runtime& runtime) : runtime_(runtime) {}

World::~World() { Clear(); }

Object* World::CreateObject(std::string name, Object* parent) {
    objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
    Object* o = objects_.back().get();
    roots_.push_back(o);
    if (parent) o->SetParent(parent, false);
    return o;
}

World::ConstructionScope::ConstructionScope(World& world) : world_(world) {
    ++world_.constructionDepth_;
}

World::ConstructionScope::~ConstructionScope() {
    if (--world_.constructionDepth_ == 0) world_.EndConstruction();
}

void World::EndConstruction() {
    // Hooks may queue more (a template built in Awake); take them until none are left.
    while (!pendingRefresh_.empty()) {
        auto batch = std::move(pendingRefresh_);
        pendingRefresh_.clear();
        for (Component* c : batch) c->Refresh();
    }
}

void World::Register(Component* component) {
    // It joins the sweeps when it first goes live (Enlist).
    component->slot_ = components_.size();
    components_.push_back(component);
}

namespace {

void InsertSlot(std::vector<std::uint32_t>& list, std::uint32_t slot) {
    auto it = std::lower_bound(list.begin(), list.end(), slot);
    if (it == list.end() || *it != slot) list.insert(it, slot);
}

void EraseSlot(std::vector<std::uint32_t>& list, std::uint32_t slot) {
    auto it = std::lower_bound(list.begin(), list.end(), slot);
    if (it != list.end() && *it == slot) list.erase(it);
}

// The first slot in list at or after from that lies before end, erased from the list; or
// end when there is none.
std::uint32_t TakeSlot(std::vector<std::uint32_t>& list, std::uint32_t from, std::uint32_t end) {
    auto it = std::lower_bound(list.begin(), list.end(), from);
    if (it == list.end() || *it >= end) return end;
    std::uint32_t slot = *it;
    list.erase(it);
    return slot;
}

}  // namespace

void World::QueueStart(Component* component) {
    if (component->awaitingStart_) return;
    component->awaitingStart_ = true;
    InsertSlot(startQueue_, static_cast<std::uint32_t>(component->slot_));
}

void World::AddRoutineOwner(Component* component) {
    if (component->inRoutineList_) return;
    component->inRoutineList_ = true;
    InsertSlot(routineOwners_, static_cast<std::uint32_t>(component->slot_));
}

void World::Enlist(Component* component) {
    auto slot = static_cast<std::uint32_t>(component->slot_);
    if (!(component->lacks_ & Component::HOOK_UPDATE)) InsertSlot(updateList_, slot);
    if (!(component->lacks_ & Component::HOOK_FIXED_UPDATE)) InsertSlot(fixedUpdateList_, slot);
    if (!(component->lacks_ & Component::HOOK_LATE_UPDATE)) InsertSlot(lateUpdateList_, slot);
}

void World::Delist(Component* component) {
    auto slot = static_cast<std::uint32_t>(component->slot_);
    EraseSlot(updateList_, slot);
    EraseSlot(fixedUpdateList_, slot);
    EraseSlot(lateUpdateList_, slot);
}

void World::QueueRefresh(Component* component) { pendingRefresh_.push_back(component); }

std::size_t World::componentCount() const {
    return static_cast<std::size_t>(
        std::count_if(components_.begin(), components_.end(), [](auto* c) { return c; }));
}

namespace {

void SearchTag(Object* o, std::string_view tag, std::vector<Object*>& out, bool first) {
    if (!o->activeInHierarchy() || o->isDestroyed()) return;
    if (o->CompareTag(tag)) {
        out.push_back(o);
        if (first) return;
    }
    for (Object* child : o->children()) {
        SearchTag(child, tag, out, first);
        if (first && !out.empty()) return;
    }
}

Object* SearchName(Object* o, std::string_view name) {
    if (!o->activeInHierarchy() || o->isDestroyed()) return nullptr;
    if (o->name() == name) return o;
    for (Object* child : o->children()) {
        if (Object* hit = SearchName(child, name)) return hit;
    }
    return nullptr;
}

}  // namespace

Object* World::FindWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (Object* root : roots_) {
        SearchTag(root, tag, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<Object*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (Object* root : roots_) SearchTag(root, tag, out, false);
    return out;
}

Object* World::FindByName(std::string_view name) const {
    for (Object* root : roots_) {
        if (Object* hit = SearchName(root, name)) return hit;
    }
    return nullptr;
}

void World::RunStarts() {
    // In update order. A component queued during the pass is started by it when it comes later
    // in the order, by the next pass when it comes earlier or was added during this one.
    auto end = static_cast<std::uint32_t>(components_.size());
    std::uint32_t next = 0;
    while (!startQueue_.empty()) {
        std::uint32_t slot = TakeSlot(startQueue_, next, end);
        if (slot == end) break;
        next = slot + 1;
        Component* c = components_[slot];
        c->awaitingStart_ = false;
        if (c->live_ && !c->destroying_ && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
}

template <std::uint8_t HOOK>
void World::Sweep(std::vector<std::uint32_t>& list) {
    // Components added during the pass wait for the next one. By index: hooks may add more.
    // A hook may enlist or delist others (or itself): when the entry it was called from has
    // moved, the pass goes on after its slot, so each listed component is seen once, in order.
    std::size_t count = components_.size();
    for (std::size_t k = 0; k < list.size(); ++k) {
        std::uint32_t slot = list[k];
        if (slot >= count) break;
        Component* c = components_[slot];
        if (!c->live_ || c->destroying_ || !c->started_) continue;
        if constexpr (HOOK == Component::HOOK_UPDATE) c->Update();
        if constexpr (HOOK == Component::HOOK_FIXED_UPDATE) c->FixedUpdate();
        if constexpr (HOOK == Component::HOOK_LATE_UPDATE) c->LateUpdate();
        if (k >= list.size() || list[k] != slot) {
            k = static_cast<std::size_t>(std::upper_bound(list.begin(), list.end(), slot) - list.begin());
            --k;  // the loop's step lands on the first slot after this one (wraps from 0 to 0)
        }
    }
    if (lacking_ & HOOK) {
        lacking_ &= static_cast<std::uint8_t>(~HOOK);
        std::erase_if(list, [&](std::uint32_t slot) {
            Component* c = components_[slot];
            return c && (c->lacks_ & HOOK) != 0;
        });
    }
}

void World::RunUpdates() { Sweep<Component::HOOK_UPDATE>(updateList_); }

void World::RunFixedUpdates() { Sweep<Component::HOOK_FIXED_UPDATE>(fixedUpdateList_); }

void World::RunLateUpdates() { Sweep<Component::HOOK_LATE_UPDATE>(lateUpdateList_); }

InvokeId World::AddInvoke(Component* owner, double dueTime, std::function<void()> fn) {
    InvokeId id = nextInvokeId_++;
    invokes_.push_back({dueTime, id, owner, std::move(fn)});
    return id;
}

void World::CancelInvoke(InvokeId id) {
    std::erase_if(invokes_, [id](const Invoke& i) { return i.id == id; });
}

void World::CancelInvokesOf(const Component* owner) {
    std::erase_if(invokes_, [owner](const Invoke& i) { return i.owner == owner; });
}

bool World::HasInvokesOf(const Component* owner) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [owner](const Invoke& i) { return i.owner == owner; });
}

void World::RunInvokesAndRoutines(const Time& time) {
    // Earliest first, ties in the order they were asked for. A call may cancel or add others.
    double now = time.time();
    for (;;) {
        auto due = invokes_.end();
        for (auto it = invokes_.begin(); it != invokes_.end(); ++it) {
            if (it->due <= now + TIME_EPSILON && (due == invokes_.end() || it->due < due->due ||
                                   (it->due == due->due && it->id < due->id))) {
                due = it;
            }
        }
        if (due == invokes_.end()) break;
        auto fn = std::move(due->fn);
        invokes_.erase(due);
        fn();
    }
    // In update order, as RunStarts walks its queue: an owner gaining routines later in the
    // order is resumed by this pass, one earlier or added during the pass by the next.
    auto end = static_cast<std::uint32_t>(components_.size());
    std::uint32_t next = 0;
    for (;;) {
        auto it = std::lower_bound(routineOwners_.begin(), routineOwners_.end(), next);
        if (it == routineOwners_.end() || *it >= end) break;
        std::uint32_t slot = *it;
        next = slot + 1;
        Component* c = components_[slot];
        if (!c->destroying_ && c->object_->activeInHierarchy()) c->ResumeRoutines();
        if (c->routines_.empty()) {
            c->inRoutineList_ = false;
            routineOwners_.erase(std::lower_bound(routineOwners_.begin(), routineOwners_.end(), slot));
        }
    }
}

void World::MarkDestroyed(Object* object) {
    if (object->destroying_) return;
    destroyQueue_.push_back(object);
    std::vector<Object*> stack{object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        for (auto& c : o->components_) c->destroying_ = true;
        for (Object* child : o->children_) stack.push_back(child);
    }
}

void World::MarkDestroyed(Component* component) {
    if (component->destroying_) return;
    component->destroying_ = true;
    componentDestroyQueue_.push_back(component);
}

void World::TearDown(Component* c) {
    if (c->live_) {
        c->live_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    CancelInvokesOf(c);
    c->routines_.clear();
    components_[c->slot_] = nullptr;
}

void World::DestroyNow(Object* object) {
    // Children first, as they depend on their parents.
    for (Object* child : std::vector<Object*>(object->children_)) DestroyNow(child);
    // By index: a hook may add a component to the dying object (it dies with it).
    for (std::size_t i = 0; i < object->components_.size(); ++i) TearDown(object->components_[i].get());
}

void World::FlushDestroyed() {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    std::vector<Object*> doomed;
    // OnDestroy may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : components) {
            if (c->object_->destroying_) continue;  // goes with its object
            TearDown(c);
            std::erase_if(pendingRefresh_, [c](Component* p) { return p == c; });
            c->object_->componentsVersion_ = NextComponentsVersion();
            std::erase_if(c->object_->components_, [c](auto& owned) { return owned.get() == c; });
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (Object* o : objects) {
            DestroyNow(o);
            doomed.push_back(o);
        }
    }
    // Unlink the destroyed subtrees, then free them.
    for (Object* o : doomed) {
        auto& list = o->SiblingList();
        list.erase(std::remove(list.begin(), list.end(), o), list.end());
        o->parent_ = nullptr;
    }
    std::erase_if(pendingRefresh_, [](Component* c) { return c->destroying_; });
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroying_; });
    // Close the gaps in the update list, and renumber the slots the sweeps hold.
    constexpr std::uint32_t GONE = UINT32_MAX;
    std::vector<std::uint32_t> renumbered(components_.size(), GONE);
    std::uint32_t kept = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]) renumbered[i] = kept++;
    }
    for (auto* list : {&updateList_, &fixedUpdateList_, &lateUpdateList_, &startQueue_, &routineOwners_}) {
        for (std::uint32_t& slot : *list) slot = renumbered[slot];
        std::erase(*list, GONE);
    }
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
}

void World::DestroySceneObjects() {
    for (Object* root : std::vector<Object*>(roots_)) {
        if (!root->persistent_) MarkDestroyed(root);
    }
    FlushDestroyed();
}

void World::Clear() {
    for (Object* root : std::vector<Object*>(roots_)) MarkDestroyed(root);
    FlushDestroyed();
    invokes_.clear();
}

}  // namespace engine
