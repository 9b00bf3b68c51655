#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

class b2Fixture;

namespace engine {
class Object;
}

namespace engine::physics {

class ContactListener;
class PhysicsWorld;
class Rigidbody;
class ShapeBuilder;
struct BodyRecord;

// Base of the shape components. A collider puts its shapes on the body of the nearest
// Rigidbody on its object or above it (a marble with a child "rim" collider is one body); with
// none it gets a static body of its own at its object's pose. Shapes follow the object's scale.
// Enabled with its object, it takes part in contacts, triggers and queries; disabling it (or
// deactivating or destroying its object) ends its contacts at once with Exit events.
//
// Material: friction (0 slides, typical 0.2..0.8), restitution (0 no bounce .. 1 full),
// density in kg per m² (the Rigidbody's mass is the sum over its colliders unless pinned).
// A trigger reports overlaps (OnTrigger*) and never pushes.
class Collider : public Component {
  public:
    ~Collider() override;

    // Shift of the shape in the object's local coordinates.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float restitution() const { return restitution_; }
    void SetRestitution(float restitution);
    float density() const { return density_; }
    void SetDensity(float kilogramsPerSquareMetre);
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // The Rigidbody whose body carries the shapes; null for a lone static collider or while
    // the collider is not enabled.
    Rigidbody* attachedRigidbody() const;
    // Whether the shapes cover the world point (their skin included).
    bool OverlapPoint(Vec2 worldPoint) const;
    // World-space box around the shapes; empty while not enabled.
    Rect bounds() const;
    // Order of first enabling, from 1. Events and query results follow it.
    std::uint32_t id() const { return id_; }

  protected:
    Collider();

    // Describes the shapes in the object's local coordinates, offset included.
    virtual void BuildShapes(ShapeBuilder& builder) const = 0;
    // Derived setters call this when the shape changed: fixtures are rebuilt at once.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class ShapeBuilder;
    friend class Rigidbody;

    PhysicsWorld* world_ = nullptr;
    BodyRecord* body_ = nullptr;           // null while detached
    std::unique_ptr<BodyRecord> ownBody_;  // the static body when no Rigidbody carries us
    std::vector<b2Fixture*> fixtures_;
    Affine2 shapeMatrix_{};  // object-local to body frame when the fixtures were made
    Affine2 seenMatrix_{};   // world matrix of a collider on a child when last checked
    std::uint64_t seenVersion_ = UINT64_MAX;  // its transform's version then
    int layer_ = 0;          // object layer the fixtures were filtered with
    bool registered_ = false;
    std::uint32_t id_ = 0;

    // The contact listeners of the object and of the carrying body's object (when that is
    // another), as last gathered; stale once either object's components change.
    struct ListenerCache {
        const Object* bodyObject = nullptr;
        std::uint64_t ownVersion = 0;
        std::uint64_t bodyVersion = 0;
        bool valid = false;
        std::vector<std::pair<Component*, ContactListener*>> listeners;
    };
    ListenerCache listenerCache_;

    Vec2 offset_;
    float friction_ = 0.4f;
    float restitution_ = 0.0f;
    float density_ = 1.0f;
    bool isTrigger_ = false;
};

}  // namespace engine::physics
