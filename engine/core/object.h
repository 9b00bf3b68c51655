#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/weak_ref.h"

namespace engine {

class World;

// A thing in a scene: a name, a tag, a physics/render layer (0..31), an activation flag, a
// place in the hierarchy and a transform, plus the components that give it behaviour.
// Objects are created and owned by the World; destroying one is deferred to the end of the
// frame and takes its children along.
class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // activeSelf is this object's own flag; activeInHierarchy also needs every ancestor active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy. worldPositionStays keeps the world position, angle and scale across the move.
    Object* parent() const { return parent_; }
    void SetParent(Object* parent, bool worldPositionStays = true);
    const std::vector<Object*>& children() const { return children_; }
    Object* GetChild(std::size_t index) const;
    std::size_t childCount() const { return children_.size(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Finds a descendant by a path of names, "Window/Buttons/Next".
    Object* Find(std::string_view path) const;
    bool IsChildOf(const Object* ancestor) const;

    // Survives scene loads. Persistence belongs to roots: called on a child it marks the root.
    void DontDestroyOnLoad();
    bool persistent() const { return persistent_; }

    // Deferred to the end of the frame; the object stops receiving updates at once.
    void Destroy();
    bool isDestroyed() const { return destroying_; }

    WeakRef<Object> Ref() { return WeakRef<Object>(this, token_); }

    // Components. T must derive from Component.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component joins or leaves the object; never the same for two lists of
    // components of the world, so a cache keyed by it stays sound (contact listeners).
    std::uint64_t componentsVersion() const { return componentsVersion_; }
    void DestroyComponent(Component* component);

private:
    friend class World;
    friend class Component;

    Component* Attach(std::unique_ptr<Component> component);
    void RefreshActivation(bool parentActive);
    std::vector<Object*>& SiblingList() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroying_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentsVersion_;
    Transform transform_;
    LifeToken token_ = MakeLifeToken();
};

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_) {
        if (c->isDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->isDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (destroying_ || (!includeInactive && !activeInHierarchy_)) return;
    for (const auto& c : components_) {
        if (c->isDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (Object* child : children_) child->CollectInChildren(out, includeInactive);
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> all;
    CollectInChildren(all, includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> all;
    CollectInChildren(all, includeInactive);
    return all;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace engine
