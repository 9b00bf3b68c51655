/*
 * Ties a shape component to its Box2D fixtures from enable to disable and carries property changes
 * over to them. The world does the attaching; the code here works on the resulting body_ and
 * fixtures_, with body_ null while detached. Friction, restitution and density are written into
 * the live fixtures, while offset and trigger changes go through ShapeChanged, which has the
 * fixtures rebuilt. Spatial queries sync transforms first, so that they answer for current object
 * poses.
 */
#include "engine/physics/collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/b2_convert.h"
#include "engine/physics/body_record.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

Collider::Collider() = default;

Collider::~Collider() {
    // Only reached with fixtures when the collider never got its OnDisable (torn down inside
    // a construction scope); nobody may hear about it any more.
    if (world_ && registered_) {
        // Pairs go first: once they are out of the tracker's index, an EndContact raised while
        // detaching finds nothing and no Exit is queued.
        world_->tracker_->DropPairsOf(*this);
        world_->DetachCollider(*this, false);
        world_->UnregisterCollider(*this);
    }
}

void Collider::OnEnable() {
    world_ = &PhysicsWorld::Of(runtime());
    world_->RegisterCollider(*this);
    world_->AttachCollider(*this);
}

void Collider::OnDisable() {
    if (!world_) return;
    world_->DetachCollider(*this, true);
    world_->UnregisterCollider(*this);
}

void Collider::OnDestroy() {}

void Collider::ShapeChanged() {
    // While detached, the new setting is only stored.
    if (world_ && body_) world_->RebuildCollider(*this);
}

void Collider::SetOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    ShapeChanged();
}

namespace {

// Box2D mixes friction and restitution into a contact when it is made; touching contacts
// of the fixture take the new values too.
void RemixContacts(b2Body* body, const std::vector<b2Fixture*>& fixtures) {
    // The list holds every contact of the body, including those of other colliders that share it.
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        bool ours =
            std::find(fixtures.begin(), fixtures.end(), c->GetFixtureA()) != fixtures.end() ||
            std::find(fixtures.begin(), fixtures.end(), c->GetFixtureB()) != fixtures.end();
        if (!ours) continue;
        // Mixes again from both fixtures: Box2D takes the root of the product, so 0.4 against 0.9
        // gives 0.6.
        c->ResetFriction();
        c->ResetRestitution();
    }
}

}  // namespace

void Collider::SetFriction(float friction) {
    friction_ = std::max(0.0f, friction);
    for (b2Fixture* f : fixtures_) f->SetFriction(friction_);
    if (body_) RemixContacts(body_->body, fixtures_);
}

void Collider::SetRestitution(float restitution) {
    restitution_ = std::max(0.0f, restitution);
    for (b2Fixture* f : fixtures_) f->SetRestitution(restitution_);
    if (body_) RemixContacts(body_->body, fixtures_);
}

void Collider::SetDensity(float kilogramsPerSquareMetre) {
    density_ = std::max(0.0f, kilogramsPerSquareMetre);
    for (b2Fixture* f : fixtures_) f->SetDensity(density_);
    // Box2D leaves the body's mass alone when a fixture's density changes, so the Rigidbody has to
    // apply it; a lone static collider has no mass to update.
    if (body_ && body_->rigidbody) body_->rigidbody->ApplyMassOverrides();
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    // If a pair touches again after the rebuild, the tracker finds its kind changed and queues
    // Exit for the old kind, then Enter for the new.
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return body_ ? body_->rigidbody : nullptr;
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    if (world_) world_->SyncTransforms();
    for (b2Fixture* f : fixtures_) {
        if (f->TestPoint(ToB2(worldPoint))) return true;
    }
    return false;
}

Rect Collider::bounds() const {
    if (world_) world_->SyncTransforms();
    if (!body_ || fixtures_.empty()) return {};
    b2AABB box;
    box.lowerBound.Set(0.0f, 0.0f);  // b2Vec2 does not initialise itself
    box.upperBound.Set(0.0f, 0.0f);
    bool first = true;
    const b2Transform& xf = body_->body->GetTransform();
    for (b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        for (int32 i = 0; i < shape->GetChildCount(); ++i) {
            b2AABB child;
            shape->ComputeAABB(&child, xf, i);
            // The first child replaces the placeholder; combining with it would stretch the box to
            // the world origin. Children spanning (2, 3)-(4, 5) and (3, 1)-(6, 4) give {2, 1, 4,
            // 4}.
            if (first) {
                box = child;
                first = false;
            } else {
                box.Combine(child);
            }
        }
    }
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

}  // namespace engine::physics
