#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/system.h"
#include "engine/core/vec.h"
#include "engine/physics/layers.h"

class b2World;
class b2Body;

namespace engine {
class Runtime;
class Object;
class World;
}  // namespace engine

namespace engine::physics {

class Collider;
class ContactTracker;
class HingeJoint;
class Rigidbody;
struct BodyRecord;
struct QueryShape;

// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;            // unit, pointing out of the surface hit
    float distance = 0.0f;  // metres from the ray's origin
};

// The 2D physics of the running game: one Box2D world, stepped by the runtime after the
// components' FixedUpdate of each fixed step. A step, in order:
//   1. transforms moved by game code teleport their bodies; colliders whose object changed
//      scale or layer are rebuilt;
//   2. pending MovePosition/MoveRotation set the velocities that reach their targets;
//   3. Box2D steps (velocity and position iterations as set);
//   4. body poses are written to the transforms (parents before children);
//   5. contact and trigger events gathered during the step are delivered.
// Components find the world through PhysicsWorld::Of(runtime). The game's tuning values
// (gravity, iterations, layer pairs) are set here once; defaults are Earth gravity and 8/3
// iterations.
class PhysicsWorld : public System {
  public:
    struct Settings {
        Vec2 gravity{0.0f, -9.81f};  // m/s²
        int velocityIterations = 8;
        int positionIterations = 3;
        // Impacts slower than this (m/s) do not bounce, whatever the restitution; it keeps
        // resting bodies from jittering. Box2D's own default.
        float bounceThreshold = 1.0f;
    };

    PhysicsWorld() : PhysicsWorld(Settings{}) {}
    explicit PhysicsWorld(Settings settings);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The runtime's physics world; one with default settings is added if it has none yet.
    static PhysicsWorld& Of(Runtime& runtime);

    Vec2 gravity() const { return settings_.gravity; }
    void SetGravity(Vec2 gravity);
    void SetIterations(int velocityIterations, int positionIterations);
    const Settings& settings() const { return settings_; }

    // Whether colliders on layers a and b touch (contacts and triggers). Queries ignore this:
    // they take a layer mask of their own.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const { return layers_.Collides(a, b); }
    LayerMask GetLayerCollisionMask(int layer) const { return layers_.Row(layer); }

    // Queries over enabled colliders whose object layer is in mask, triggers included. They see
    // transforms moved since the last step. "All" variants list hits in collider id order;
    // the single variants answer the hit of lowest id, or null.
    Collider* OverlapPoint(Vec2 point, LayerMask mask = ALL_LAYERS);
    std::vector<Collider*> OverlapPointAll(Vec2 point, LayerMask mask = ALL_LAYERS);
    Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask = ALL_LAYERS);
    std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = ALL_LAYERS);
    // A box of size (width, height) centred on center, turned by degrees.
    Collider* OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask = ALL_LAYERS);
    std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, float degrees,
                                         LayerMask mask = ALL_LAYERS);
    // The nearest collider along the ray within distance metres (direction need not be unit).
    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                      LayerMask mask = ALL_LAYERS);

    // One step of the given seconds (the runtime calls this through FixedStep).
    void Step(float seconds);
    // Brings bodies in line with transforms moved by game code now (queries do this).
    void SyncTransforms();
    long stepCount() const { return stepCount_; }
    // Milliseconds spent inside Box2D's own steps so far (its built-in step timer).
    double box2dStepMs() const { return box2dStepMs_; }
    // Bodies in the Box2D world, the world's own anchor body included.
    int bodyCount() const;
    // The Box2D world, for benchmarks and tools that compare with raw Box2D.
    b2World& box2dWorld() { return *world_; }

    void FixedStep(Runtime& runtime, float seconds) override;

  private:
    friend class Collider;
    friend class Rigidbody;
    friend class HingeJoint;
    friend class ContactTracker;

    // Bodies.
    std::unique_ptr<BodyRecord> CreateBody(Object& object, Rigidbody* rigidbody, int b2Type,
                                           bool enabled);
    void DestroyBody(std::unique_ptr<BodyRecord> record);
    // Teleports the body when its transform moved; answers whether it did.
    bool SyncPose(BodyRecord& record);
    // Every body and collider against its transform and layer (SyncTransforms when anything
    // may have changed).
    void SyncAll();
    void WritePose(BodyRecord& record);
    void WriteTransforms();
    // The bodies that are not static, in creation order: static ones never move by themselves,
    // so most of a scene's bodies are not looked at after a step.
    const std::vector<BodyRecord*>& Movers();
    // Lists the bodies below the objects of the bodies the last WriteTransforms moved: they
    // moved with them in the world, and a sync that finds nothing else changed teleports them.
    void NoteCarriedBodies();
    void CollectCarried(const Object& object, std::vector<BodyRecord*>& out) const;
    // A Rigidbody changed its body's type: the list of bodies that may move is made again.
    void BodyTypeChanged() { moversStale_ = true; }
    b2Body* groundBody() const { return ground_; }
    // Joints of the body whose anchors follow teleports are rebuilt.
    void BodyTeleported(BodyRecord& record);

    // Colliders.
    void RegisterCollider(Collider& collider);
    void UnregisterCollider(Collider& collider);
    // Puts the collider's shapes on the body that should carry them.
    void AttachCollider(Collider& collider);
    // Removes the shapes. immediate: the collider is going away, its contacts end now with
    // Exit events; otherwise contacts lost here are settled after the next step.
    void DetachCollider(Collider& collider, bool immediate);
    void RebuildCollider(Collider& collider);
    // Colliders below object now carried by another body than the one they sit on.
    void ReattachCollidersBelow(Object& object);
    // The colliders a body carries.
    std::vector<Collider*> CollidersOn(const BodyRecord& record) const;
    // The map from an object's local coordinates to the frame of a body at or above it (the
    // body object's scale, then the path down to object); false when the object is no longer
    // at or below the body's object.
    bool ObjectToBody(const Object& object, const BodyRecord& record, Affine2& out) const;

    // Hinges.
    void RegisterHinge(HingeJoint& hinge);
    void UnregisterHinge(HingeJoint& hinge);

    template <class F>
    void Query(const QueryShape& shape, LayerMask mask, F&& visit);
    std::vector<Collider*> OverlapAll(const QueryShape& shape, LayerMask mask);

    Settings settings_;
    LayerMatrix layers_;
    std::unique_ptr<ContactTracker> tracker_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::vector<BodyRecord*> bodies_;   // creation order
    std::vector<Collider*> colliders_;  // enabled colliders, enabling order
    std::vector<HingeJoint*> hinges_;
    std::vector<BodyRecord*> movers_;      // the bodies that are not static, creation order
    bool moversStale_ = false;
    std::vector<BodyRecord*> writeOrder_;  // scratch
    std::uint32_t nextColliderId_ = 1;
    // The scene's change count when SyncTransforms last looked at every body and collider (or
    // when only this world's own writes changed it since): while it holds and no body, collider
    // or attachment changed, a sync has nothing to do.
    const World* scene_ = nullptr;
    std::uint64_t syncedChanges_ = 0;
    bool membersChanged_ = true;
    // Syncs that found a change made by game code (or a body, collider or attachment changed).
    long sceneEdits_ = 0;
    std::vector<BodyRecord*> carried_;  // scratch, creation order
    bool carriedPending_ = false;       // the last step's moves may have carried bodies along
    std::uint64_t nextBodySerial_ = 0;
    long stepCount_ = 0;
    double box2dStepMs_ = 0.0;
    bool stepping_ = false;
};

}  // namespace engine::physics
