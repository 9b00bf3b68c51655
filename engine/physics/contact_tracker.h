#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/weak_ref.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/layers.h"

namespace engine {
class Component;
class Object;
}

namespace engine::physics {

class Collider;

// Internal: turns Box2D's begin/end callbacks into enter/stay/exit events per pair of
// colliders, and delivers them to listener components outside Box2D's step.
//
// A pair counts the Box2D contacts of its two colliders that touch (a chain meeting a marble
// may touch through several). Enter is queued when the first one begins, with the velocities
// of that moment; after each step a pair without touching contacts gets Exit, the others Stay.
// Contacts lost outside a step (a body frozen, a shape rebuilt) are settled only after the
// second step that follows, so a contact that comes straight back is not reported as a new
// one: Box2D finds the new pairs of a body whose type changed at the end of the next step and
// touches them in the one after. A collider that goes away ends its pairs at once.
class ContactTracker : public b2ContactListener,
                       public b2ContactFilter,
                       public b2DestructionListener {
  public:
    explicit ContactTracker(const LayerMatrix& layers) : layers_(layers) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    void BeginStep() {
        ++step_;
        inStep_ = true;
    }
    // Queues Exit for pairs that no longer touch and Stay for the others.
    void EndStep();
    // Queues Exit for every pair of the collider (deliver: now or by the running delivery).
    void EndPairsOf(Collider& collider);
    // Forgets the collider's pairs without events (it is being torn down).
    void DropPairsOf(Collider& collider);
    // Delivers queued events in order. Handlers may cause more (a collider deactivated in a
    // handler ends its pairs); they are delivered by the same loop.
    void Deliver();
    std::size_t pairCount() const { return index_.size(); }

  private:
    enum class Kind { Enter, Stay, Exit };

    struct ContactData {
        Vec2 normal;            // from b towards a
        Vec2 relativeVelocity;  // a minus b
        int count = 0;
        ContactPoint points[2];
    };

    struct Pair {
        Collider* a = nullptr;  // lower id
        Collider* b = nullptr;
        WeakRef<Component> refA, refB;
        std::uint64_t key = 0;
        int touching = 0;
        bool trigger = false;
        bool live = true;
        long enterStep = 0;
        long graceUntil = 0;  // lost outside a step: not settled before the end of this step
    };

    struct Event {
        Kind kind;
        bool trigger;
        Collider* a;
        Collider* b;
        WeakRef<Component> refA, refB;
        Rigidbody* bodyA;
        Rigidbody* bodyB;
        WeakRef<Component> bodyRefA, bodyRefB;
        ContactData data;
    };

    static std::uint64_t Key(const Collider& a, const Collider& b);
    void Kill(Pair& pair);
    void Queue(Kind kind, Pair& pair, const b2Contact* contact);
    // Contact data of a pair from the given contact, or from one of its touching contacts.
    ContactData Measure(Collider& a, Collider& b, const b2Contact* contact) const;
    // The listeners of the collider's object and of bodyObject (the object carrying its body,
    // when another), from the collider's cache unless either object's components changed.
    static const std::vector<std::pair<Component*, ContactListener*>>& Listeners(
        const Collider& collider, const Object* bodyObject);
    // Whether a listener not yet destroyed may hear an event of the pair; for Stay, one that
    // may hear Stay of that kind.
    static bool HasListeners(const Collider& collider, bool stay, bool trigger);
    void Dispatch(const Event& event);
    void DispatchSide(const Event& event, bool sideA);

    const LayerMatrix& layers_;
    std::vector<std::unique_ptr<Pair>> pairs_;  // creation order, dead ones removed after steps
    std::unordered_map<std::uint64_t, Pair*> index_;
    // Events in order; those before queueHead_ were delivered in the running Deliver. A
    // vector kept between steps: queueing an event allocates nothing once it has grown.
    std::vector<Event> queue_;
    std::size_t queueHead_ = 0;
    std::vector<std::pair<Component*, ContactListener*>> scratch_;
    long step_ = 0;
    bool inStep_ = false;
    bool delivering_ = false;
};

}  // namespace engine::physics
