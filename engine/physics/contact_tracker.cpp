#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include "engine/core/object.h"
#include "engine/physics/b2_convert.h"
#include "engine/physics/body_record.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint_link.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

Object& Collision::object() const {
    return collider->object();
}
Object& Collision::otherObject() const {
    return otherCollider->object();
}

namespace {

Collider* ColliderOf(const b2Fixture* fixture) {
    // Box2D 2.4 offers the user data only through a non-const accessor.
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Every listener component of the object, destroyed ones included (they are skipped where
// used: being destroyed does not change the object's list of components until it is flushed).
void CollectListeners(const Object& object,
                      std::vector<std::pair<Component*, ContactListener*>>& out) {
    for (const auto& c : object.components()) {
        if (auto* l = dynamic_cast<ContactListener*>(c.get())) out.emplace_back(c.get(), l);
    }
}

// The object carrying the collider's body when it is not the collider's own.
const Object* BodyObject(const Collider& collider, const Rigidbody* body) {
    return body && &body->object() != &collider.object() ? &body->object() : nullptr;
}

}  // namespace

std::uint64_t ContactTracker::Key(const Collider& a, const Collider& b) {
    return (static_cast<std::uint64_t>(a.id()) << 32) | b.id();
}

const std::vector<std::pair<Component*, ContactListener*>>& ContactTracker::Listeners(
    const Collider& collider, const Object* bodyObject) {
    Collider::ListenerCache& cache = const_cast<Collider&>(collider).listenerCache_;
    std::uint64_t own = collider.object().componentsVersion();
    std::uint64_t body = bodyObject ? bodyObject->componentsVersion() : 0;
    if (!cache.valid || cache.bodyObject != bodyObject || cache.ownVersion != own ||
        cache.bodyVersion != body) {
        cache.listeners.clear();
        CollectListeners(collider.object(), cache.listeners);
        if (bodyObject) CollectListeners(*bodyObject, cache.listeners);
        cache.bodyObject = bodyObject;
        cache.ownVersion = own;
        cache.bodyVersion = body;
        cache.valid = true;
    }
    return cache.listeners;
}

bool ContactTracker::HasListeners(const Collider& collider, bool stay, bool trigger) {
    for (auto [component, listener] : Listeners(collider, BodyObject(collider, collider.attachedRigidbody()))) {
        if (component->isDestroyed()) continue;
        if (!stay || listener->MayHearStay(trigger)) return true;
    }
    return false;
}

bool ContactTracker::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    Collider* a = ColliderOf(fixtureA);
    Collider* b = ColliderOf(fixtureB);
    if (!a || !b) return true;
    return layers_.Collides(a->layer_, b->layer_);
}

void ContactTracker::SayGoodbye(b2Joint* joint) {
    // Box2D destroys the joints of a body it destroys; the owner must not touch them again.
    if (auto* link = reinterpret_cast<JointLink*>(joint->GetUserData().pointer)) {
        link->joint = nullptr;
    }
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider* x = ColliderOf(contact->GetFixtureA());
    Collider* y = ColliderOf(contact->GetFixtureB());
    if (!x || !y) return;
    Collider* a = x->id() < y->id() ? x : y;
    Collider* b = a == x ? y : x;
    bool trigger = a->isTrigger() || b->isTrigger();
    std::uint64_t key = Key(*a, *b);
    auto it = index_.find(key);
    if (it == index_.end()) {
        auto pair = std::make_unique<Pair>();
        pair->a = a;
        pair->b = b;
        pair->refA = a->Ref<Component>();
        pair->refB = b->Ref<Component>();
        pair->key = key;
        pair->touching = 1;
        pair->trigger = trigger;
        pair->enterStep = step_;
        Pair& p = *pair;
        index_.emplace(key, pair.get());
        pairs_.push_back(std::move(pair));
        Queue(Kind::Enter, p, contact);
        return;
    }
    Pair& p = *it->second;
    if (++p.touching == 1 && p.trigger != trigger) {
        // The pair came back after a rebuild as the other kind (a collider became a trigger).
        Queue(Kind::Exit, p, nullptr);
        p.trigger = trigger;
        p.enterStep = step_;
        Queue(Kind::Enter, p, contact);
    }
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider* x = ColliderOf(contact->GetFixtureA());
    Collider* y = ColliderOf(contact->GetFixtureB());
    if (!x || !y) return;
    Collider* a = x->id() < y->id() ? x : y;
    Collider* b = a == x ? y : x;
    auto it = index_.find(Key(*a, *b));
    if (it == index_.end() || it->second->touching <= 0) return;
    Pair& p = *it->second;
    if (--p.touching == 0 && !inStep_) p.graceUntil = step_ + 2;
}

void ContactTracker::Kill(Pair& pair) {
    pair.live = false;
    index_.erase(pair.key);
}

void ContactTracker::EndStep() {
    inStep_ = false;
    for (auto& up : pairs_) {
        Pair& p = *up;
        if (!p.live) continue;
        if (!p.refA || !p.refB) {
            Kill(p);  // cannot happen: colliders end their pairs before they go
            continue;
        }
        if (p.touching <= 0) {
            if (step_ < p.graceUntil) continue;  // may come back in the next step
            Queue(Kind::Exit, p, nullptr);
            Kill(p);
        } else if (p.enterStep != step_) {
            Queue(Kind::Stay, p, nullptr);
        }
    }
    std::erase_if(pairs_, [](const std::unique_ptr<Pair>& p) { return !p->live; });
}

void ContactTracker::EndPairsOf(Collider& collider) {
    for (auto& up : pairs_) {
        Pair& p = *up;
        if (!p.live || (p.a != &collider && p.b != &collider)) continue;
        Queue(Kind::Exit, p, nullptr);
        Kill(p);
    }
}

void ContactTracker::DropPairsOf(Collider& collider) {
    for (auto& up : pairs_) {
        Pair& p = *up;
        if (p.live && (p.a == &collider || p.b == &collider)) Kill(p);
    }
    queue_.erase(std::remove_if(queue_.begin() + static_cast<std::ptrdiff_t>(queueHead_), queue_.end(),
                                [&](const Event& e) { return e.a == &collider || e.b == &collider; }),
                 queue_.end());
}

void ContactTracker::Queue(Kind kind, Pair& pair, const b2Contact* contact) {
    // Stay comes every step for every touching pair: measured only where someone hears it.
    bool stay = kind == Kind::Stay;
    if (!HasListeners(*pair.a, stay, pair.trigger) && !HasListeners(*pair.b, stay, pair.trigger)) return;
    Event e{};
    e.kind = kind;
    e.trigger = pair.trigger;
    e.a = pair.a;
    e.b = pair.b;
    e.refA = pair.refA;
    e.refB = pair.refB;
    e.bodyA = pair.a->attachedRigidbody();
    e.bodyB = pair.b->attachedRigidbody();
    if (e.bodyA) e.bodyRefA = e.bodyA->Ref<Component>();
    if (e.bodyB) e.bodyRefB = e.bodyB->Ref<Component>();
    if (!pair.trigger) e.data = Measure(*pair.a, *pair.b, contact);
    queue_.push_back(std::move(e));
}

ContactTracker::ContactData ContactTracker::Measure(Collider& a, Collider& b,
                                                    const b2Contact* contact) const {
    ContactData d;
    b2Body* bodyA = a.body_ ? a.body_->body : nullptr;
    b2Body* bodyB = b.body_ ? b.body_->body : nullptr;
    if (!contact && bodyA) {
        for (const b2ContactEdge* edge = bodyA->GetContactList(); edge; edge = edge->next) {
            const b2Contact* c = edge->contact;
            if (!c->IsTouching()) continue;
            Collider* x = ColliderOf(c->GetFixtureA());
            Collider* y = ColliderOf(c->GetFixtureB());
            if ((x == &a && y == &b) || (x == &b && y == &a)) {
                contact = c;
                break;
            }
        }
    }
    b2Vec2 at{0.0f, 0.0f};
    bool atPoint = false;
    if (contact && contact->GetManifold()->pointCount > 0) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // Box2D's normal points from its fixture A to B; ours from b towards a.
        bool aIsFixtureA = ColliderOf(contact->GetFixtureA()) == &a;
        d.normal = FromB2(aIsFixtureA ? -wm.normal : wm.normal);
        d.count = contact->GetManifold()->pointCount;
        for (int i = 0; i < d.count; ++i) {
            d.points[i].point = FromB2(wm.points[i]);
            d.points[i].separation = wm.separations[i];
        }
        at = wm.points[0];
        atPoint = true;
    }
    auto velocity = [&](b2Body* body) {
        if (!body) return b2Vec2{0.0f, 0.0f};
        return atPoint ? body->GetLinearVelocityFromWorldPoint(at) : body->GetLinearVelocity();
    };
    d.relativeVelocity = FromB2(velocity(bodyA) - velocity(bodyB));
    return d;
}

void ContactTracker::Deliver() {
    if (delivering_) return;  // the running loop picks up what handlers add
    delivering_ = true;
    struct Reset {
        ContactTracker& tracker;
        ~Reset() {
            tracker.delivering_ = false;
            // All of them unless a handler threw: those not yet delivered stay queued.
            auto& q = tracker.queue_;
            q.erase(q.begin(), q.begin() + static_cast<std::ptrdiff_t>(tracker.queueHead_));
            tracker.queueHead_ = 0;
        }
    } reset{*this};
    // By index: handlers may queue more (the vector may move); each event is moved out first.
    while (queueHead_ < queue_.size()) {
        Event e = std::move(queue_[queueHead_++]);
        Dispatch(e);
    }
}

void ContactTracker::Dispatch(const Event& event) {
    // Nothing is freed while events are delivered (destruction waits for the end of the
    // frame and colliders end their pairs first); the checks guard that promise.
    if (!event.refA || !event.refB) return;
    DispatchSide(event, true);
    if (!event.refA || !event.refB) return;
    DispatchSide(event, false);
}

void ContactTracker::DispatchSide(const Event& event, bool sideA) {
    Collider* self = sideA ? event.a : event.b;
    Collider* other = sideA ? event.b : event.a;
    Rigidbody* body = sideA ? event.bodyA : event.bodyB;
    Rigidbody* otherBody = sideA ? event.bodyB : event.bodyA;
    if (!(sideA ? event.bodyRefA : event.bodyRefB)) body = nullptr;
    if (!(sideA ? event.bodyRefB : event.bodyRefA)) otherBody = nullptr;

    // Handlers may add components; those hear from the next event on. scratch_ is safe to walk:
    // handlers cannot re-enter dispatching (Deliver returns at once while it runs).
    scratch_.clear();
    for (auto entry : Listeners(*self, BodyObject(*self, body))) {
        if (!entry.first->isDestroyed()) scratch_.push_back(entry);
    }
    if (scratch_.empty()) return;

    Collision collision;
    if (!event.trigger) {
        float sign = sideA ? 1.0f : -1.0f;
        collision.collider = self;
        collision.otherCollider = other;
        collision.rigidbody = body;
        collision.otherRigidbody = otherBody;
        collision.normal = event.data.normal * sign;
        collision.relativeVelocity = event.data.relativeVelocity * sign;
        collision.contactCount = event.data.count;
        for (int i = 0; i < event.data.count; ++i) collision.contacts[i] = event.data.points[i];
    }
    for (auto [component, listener] : scratch_) {
        if (component->isDestroyed()) continue;
        switch (event.kind) {
            case Kind::Enter:
                event.trigger ? listener->OnTriggerEnter(*other)
                              : listener->OnCollisionEnter(collision);
                break;
            case Kind::Stay:
                event.trigger ? listener->OnTriggerStay(*other)
                              : listener->OnCollisionStay(collision);
                break;
            case Kind::Exit:
                event.trigger ? listener->OnTriggerExit(*other)
                              : listener->OnCollisionExit(collision);
                break;
        }
    }
}

}  // namespace engine::physics
