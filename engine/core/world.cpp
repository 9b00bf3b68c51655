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
    component->slot_ = components_.size();
    components_.push_back(component);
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

template <class F>
void World::ForEachLive(F&& f) {
    // Components added during the pass wait for the next one.
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->live_ && !c->destroying_) f(c);
    }
}

void World::RunStarts() {
    ForEachLive([](Component* c) {
        if (!c->started_) {
            c->started_ = true;
            c->Start();
        }
    });
}

void World::RunUpdates() {
    ForEachLive([](Component* c) {
        if (c->started_) c->Update();
    });
}

void World::RunFixedUpdates() {
    ForEachLive([](Component* c) {
        if (c->started_) c->FixedUpdate();
    });
}

void World::RunLateUpdates() {
    ForEachLive([](Component* c) {
        if (c->started_) c->LateUpdate();
    });
}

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
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && !c->destroying_ && c->object_->activeInHierarchy()) c->ResumeRoutines();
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
    // Close the gaps in the update list.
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
