/*
 * Keeps an object's place in the hierarchy, its activation and its components, leaving
 * registration, destruction and the list of roots to the world. Two facts must stay true together:
 * the object sits in the list that SiblingList picks from parent_, and activeInHierarchy_ combines
 * its own flag with its parent's. SetActive and SetParent restore the second through
 * RefreshActivation, which settles the flags of a subtree before it refreshes components.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

Object::Object(World& world, std::string name)
    : world_(world), name_(std::move(name)), componentsVersion_(world.NextComponentsVersion()),
      transform_(*this) {}

Object::~Object() = default;

void Object::SetLayer(int layer) {
    layer_ = std::clamp(layer, 0, 31);
    world_.NoteChange();
}

Component* Object::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The back pointer must be set before Register and Refresh, since Refresh reaches the world
    // and the activation through it. Outside a construction scope, Awake and OnEnable may already
    // run before Attach returns.
    raw->object_ = this;
    raw->destroying_ = destroying_;  // added to a dying object: it goes with it
    components_.push_back(std::move(component));
    componentsVersion_ = world_.NextComponentsVersion();
    world_.Register(raw);
    raw->Refresh();
    return raw;
}

void Object::DestroyComponent(Component* component) {
    if (!component || component->object_ != this || component->destroying_) return;
    world_.MarkDestroyed(component);
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to hold it back, so it counts as having an active one.
    RefreshActivation(parent_ ? parent_->activeInHierarchy_ : true);
}

namespace {

// Updates activeInHierarchy below (and including) the object and collects those that changed,
// parents before children, so hooks run only once the whole subtree agrees.
void UpdateFlags(Object* o, bool parentActive, std::vector<Object*>& changed,
                 bool (*get)(const Object*), void (*set)(Object*, bool)) {
    bool now = parentActive && o->activeSelf();
    // Descendants depend on this object only through its flag, so an unchanged flag ends the walk.
    // Activating a parent therefore leaves a child with activeSelf false, and everything below it,
    // untouched.
    if (now == get(o)) return;
    set(o, now);
    changed.push_back(o);
    for (Object* child : o->children()) UpdateFlags(child, now, changed, get, set);
}

}  // namespace

void Object::RefreshActivation(bool parentActive) {
    std::vector<Object*> changed;
    UpdateFlags(
        this, parentActive, changed, [](const Object* o) { return o->activeInHierarchy_; },
        [](Object* o, bool v) { o->activeInHierarchy_ = v; });
    for (Object* o : changed) {
        // Hooks may add components; refresh the ones present when the change happened.
        std::vector<Component*> comps;
        // Pointers are copied because a hook that adds a component can reallocate components_
        // during the loop.
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) c->Refresh();
    }
}

std::vector<Object*>& Object::SiblingList() const {
    return parent_ ? parent_->children_ : world_.RootList();
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_) {
        if (p == ancestor) return true;
    }
    return false;
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    // A parent from this object's own subtree would close a cycle and make walks along parent_
    // endless, so the call is ignored.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before the move, while the old parent still determines the world values.
    Vec3 worldPos = transform_.position();
    Vec3 worldEuler = transform_.eulerAngles();
    Vec3 worldScale = transform_.lossyScale();

    // SiblingList follows parent_, so the old list has to be fetched before parent_ changes and
    // the new one after.
    auto& oldList = SiblingList();
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    parent_ = parent;
    SiblingList().push_back(this);
    if (parent_) persistent_ = false;  // persistence belongs to roots

    if (worldPositionStays) {
        // The local scale is the world scale divided by the parent's: 6 under a parent of 2
        // becomes 3. On an axis where the parent's scale is 0, the world value is kept as the
        // local one.
        Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform_.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y),
                                  div(worldScale.z, ps.z)});
        transform_.SetEulerAngles(worldEuler);
        transform_.SetPosition(worldPos);
    }
    transform_.MarkDirty();
    RefreshActivation(parent_ ? parent_->activeInHierarchy_ : true);
}

Object* Object::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

int Object::GetSiblingIndex() const {
    const auto& list = SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The object is already out of the list, so the size is the last valid position: among four
    // siblings, index 9 is clamped to 3 and a negative index to 0.
    auto pos = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(pos), this);
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

// Descends one name per pass, taking the first child that matches and is not being destroyed.
// "Window/Buttons" looks for Window here, then for Buttons below it. A missing name ends the loop
// with null, and an empty path gives null instead of this object.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* child : current->children_) {
            if (child->name_ == part && !child->destroying_) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(current == this ? nullptr : current);
}

void Object::DontDestroyOnLoad() {
    Object* root = this;
    while (root->parent_) root = root->parent_;
    root->persistent_ = true;
}

void Object::Destroy() { world_.MarkDestroyed(this); }

}  // namespace engine
