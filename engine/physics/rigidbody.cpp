/*
 * Keeps a component's settings and its Box2D body in agreement, whether or not the body exists
 * yet. Setters store the value first and pass it on if LiveBody() finds a body; EnsureRecord
 * replays the stored values when it makes one. Changes of type or constraints go through
 * ApplyType, which sets the body type, then stops forbidden motion, then redoes mass and the axis
 * joint, because those last two depend on the type. Both teardown paths detach colliders, release
 * the axis joint and then hand the record to the world, after which LiveBody() answers null.
 */
#include "engine/physics/rigidbody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/b2_convert.h"
#include "engine/physics/body_record.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_world.h"

namespace engine::physics {

Rigidbody::Rigidbody() {
    // RebuildAxisJoint puts the address of axisJoint_ in the Box2D joint's user data, so this link
    // leads from the joint back to its rigidbody.
    axisJoint_.rigidbody = this;
}

Rigidbody::~Rigidbody() {
    // Normally gone in OnDestroy; this covers a body made for a collider of an object that
    // was torn down before it ever woke.
    if (record_ && world_) {
        // CollidersOn returns a list of its own, so detaching inside the loop does not disturb the
        // iteration.
        for (Collider* c : world_->CollidersOn(*record_)) {
            world_->tracker_->DropPairsOf(*c);
            world_->DetachCollider(*c, false);
        }
        // Must come before DestroyBody: Box2D destroys a body's joints along with it, which would
        // leave axisJoint_.joint dangling.
        ReleaseAxisJoint();
        world_->DestroyBody(std::move(record_));
    }
}

b2Body* Rigidbody::LiveBody() const {
    return record_ ? record_->body : nullptr;
}
b2Body* Rigidbody::box2dBody() const {
    return LiveBody();
}

namespace {

// Dynamic leaves the switch for the final return, so a value without a case of its own also
// becomes a dynamic body.
b2BodyType ToB2Type(BodyType t) {
    switch (t) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

// Creates the body on the first call and returns the same record afterwards; null once the
// component is destroyed. record_ has to be set before the mass and joint helpers run, since they
// reach the body through LiveBody() and do nothing without one.
BodyRecord* Rigidbody::EnsureRecord() {
    if (record_) return record_.get();
    if (isDestroyed()) return nullptr;
    world_ = &PhysicsWorld::Of(runtime());
    bool enabled = this->enabled() && object().activeInHierarchy();
    // A frozen dynamic body is kinematic inside: immovable, exactly still, and it keeps its
    // pose bit for bit.
    b2BodyType type = ToB2Type(bodyType_);
    if (bodyType_ == BodyType::Dynamic && isFrozen()) type = b2_kinematicBody;
    record_ = world_->CreateBody(object(), this, type, enabled);
    b2Body* b = record_->body;
    b->SetGravityScale(gravityScale_);
    b->SetLinearDamping(linearDamping_);
    b->SetAngularDamping(angularDamping_);
    b->SetBullet(bullet_);
    b->SetSleepingAllowed(allowSleep_);
    b->SetFixedRotation(RotationLocked());
    // A frozen dynamic body is kinematic here and would drift at whatever velocity it was given,
    // so the stored velocities are not applied to it.
    if (!isFrozen() && bodyType_ != BodyType::Static) {
        b->SetLinearVelocity(ToB2(initialVelocity_));
        if (!RotationLocked()) b->SetAngularVelocity(initialAngularVelocity_ * DEG_TO_RAD);
    }
    ApplyMassOverrides();
    RebuildAxisJoint();
    // Colliders already enabled below us (on a parent's body or on their own) move onto us.
    world_->ReattachCollidersBelow(object());
    return record_.get();
}

void Rigidbody::OnEnable() {
    if (!EnsureRecord()) return;
    record_->body->SetEnabled(true);
    world_->SyncPose(*record_);  // moved while inactive: start from where it is now
}

// Pending moves are dropped, so a target asked for before disabling does not pull the body away
// after it is enabled again.
void Rigidbody::OnDisable() {
    hasMovePosition_ = hasMoveRotation_ = false;
    if (b2Body* b = LiveBody()) b->SetEnabled(false);
}

void Rigidbody::OnDestroy() {
    if (!record_ || !world_) return;
    PhysicsWorld* world = world_;
    // Colliders going with us end their contacts now; any staying (only this component was
    // destroyed) move to the next body up at the next step, keeping their contacts.
    for (Collider* c : world->CollidersOn(*record_)) {
        bool leaving = c->isDestroyed() || c->object().isDestroyed();
        if (leaving) world->tracker_->EndPairsOf(*c);
        world->DetachCollider(*c, false);
    }
    ReleaseAxisJoint();
    world->DestroyBody(std::move(record_));
    // Delivery waits until the body is gone and record_ is empty, so handlers see this component
    // without a body.
    world->tracker_->Deliver();
}

// Brings an existing body in line with bodyType_ and constraints_; without a body the fields wait
// for EnsureRecord. It is also the way in and out of the frozen state, where a dynamic body is
// switched to kinematic and back.
void Rigidbody::ApplyType() {
    if (bodyType_ == BodyType::Static) hasMovePosition_ = hasMoveRotation_ = false;
    b2Body* b = LiveBody();
    if (!b) return;
    b2BodyType type = ToB2Type(bodyType_);
    if (bodyType_ == BodyType::Dynamic && isFrozen()) type = b2_kinematicBody;
    if (b->GetType() != type) {
        b->SetType(type);
        world_->BodyTypeChanged();
    }
    if (isFrozen() && type != b2_staticBody) {
        b->SetLinearVelocity({0.0f, 0.0f});
        b->SetAngularVelocity(0.0f);
    }
    b->SetFixedRotation(RotationLocked());
    if (RotationLocked()) b->SetAngularVelocity(0.0f);
    // Box2D recomputes mass from the shapes when the type or the fixed-rotation flag changes,
    // which wipes a pinned mass or centre, so the overrides are put back after both.
    ApplyMassOverrides();
    RebuildAxisJoint();
}

// Starts again from the shapes' own mass data, so repeated calls do not compound and clearing an
// override restores the derived value. Example: shapes of mass 2, centre (1, 0) and origin inertia
// 3 have 3 - 2*1 = 1 about their centre. Pinning mass 4 scales that to 2, and the value handed
// back is 2 + 4*1 = 6 about the origin.
void Rigidbody::ApplyMassOverrides() {
    b2Body* b = LiveBody();
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    if (mass_ <= 0.0f && !hasCenterOfMass_) return;
    b2MassData md;
    b->GetMassData(&md);
    // Box2D keeps the inertia about the body origin; ours stays that of the shapes about
    // their own centre, whatever mass or centre is pinned.
    float inertia = md.I - md.mass * b2Dot(md.center, md.center);
    if (mass_ > 0.0f) {
        if (md.mass > 0.0f) inertia *= mass_ / md.mass;
        md.mass = mass_;
    }
    if (hasCenterOfMass_) md.center = ToB2(centerOfMass_);
    md.I = inertia > 0.0f ? inertia + md.mass * b2Dot(md.center, md.center) : 0.0f;
    b->SetMassData(&md);
}

void Rigidbody::ReleaseAxisJoint() {
    if (axisJoint_.joint && world_) world_->box2dWorld().DestroyJoint(axisJoint_.joint);
    axisJoint_.joint = nullptr;
}

// Pins the body to the world's ground body at its present position, so calling this again after a
// teleport moves the pin. Fully frozen bodies need no joint because they are kinematic. With both
// axes pinned a revolute joint holds the origin and leaves turning to the fixed-rotation flag.
void Rigidbody::RebuildAxisJoint() {
    ReleaseAxisJoint();
    b2Body* b = LiveBody();
    int pinned = constraints_ & RigidbodyConstraints::FREEZE_POSITION;
    if (!b || pinned == 0 || isFrozen() || bodyType_ != BodyType::Dynamic) return;
    b2Body* ground = world_->groundBody();
    b2Vec2 anchor = b->GetPosition();
    b2JointUserData data;
    data.pointer = reinterpret_cast<std::uintptr_t>(&axisJoint_);
    if (pinned == RigidbodyConstraints::FREEZE_POSITION) {
        b2RevoluteJointDef def;
        def.Initialize(ground, b, anchor);
        def.userData = data;
        axisJoint_.joint = world_->box2dWorld().CreateJoint(&def);
        return;
    }
    // The free axis: x frozen leaves y, and the other way round.
    b2Vec2 axis =
        pinned == RigidbodyConstraints::FREEZE_POSITION_X ? b2Vec2{0.0f, 1.0f} : b2Vec2{1.0f, 0.0f};
    if (constraints_ & RigidbodyConstraints::FREEZE_ROTATION) {
        b2PrismaticJointDef def;
        def.Initialize(ground, b, anchor, axis);
        def.userData = data;
        axisJoint_.joint = world_->box2dWorld().CreateJoint(&def);
    } else {
        b2WheelJointDef def;  // slides freely along the axis and turns; no spring
        def.Initialize(ground, b, anchor, axis);
        def.userData = data;
        axisJoint_.joint = world_->box2dWorld().CreateJoint(&def);
    }
}

// --- Settings -----------------------------------------------------------------------------

void Rigidbody::SetBodyType(BodyType type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    ApplyType();
}

// Answers what Box2D uses now, so a frozen dynamic body gives 0. Before the body exists an
// unpinned mass also reads 0, as there are no shapes to derive it from.
float Rigidbody::mass() const {
    b2Body* b = LiveBody();
    if (b) return b->GetType() == b2_dynamicBody ? b->GetMass() : 0.0f;
    return bodyType_ == BodyType::Dynamic ? mass_ : 0.0f;
}

void Rigidbody::SetMass(float kilograms) {
    // Zero, negative and NaN input all become 0, which means not pinned.
    mass_ = kilograms > 0.0f ? kilograms : 0.0f;
    ApplyMassOverrides();
}

float Rigidbody::inertia() const {
    b2Body* b = LiveBody();
    if (!b || b->GetType() != b2_dynamicBody) return 0.0f;
    b2Vec2 c = b->GetLocalCenter();
    // Box2D gives inertia about the body origin; the parallel axis term takes it back to the
    // centre of mass. With inertia 6, mass 4 and centre (1, 0) the answer is 2.
    return b->GetInertia() - b->GetMass() * b2Dot(c, c);
}

Vec2 Rigidbody::centerOfMass() const {
    b2Body* b = LiveBody();
    if (b && b->GetType() == b2_dynamicBody) return FromB2(b->GetLocalCenter());
    return hasCenterOfMass_ ? centerOfMass_ : Vec2{};
}

void Rigidbody::SetCenterOfMass(Vec2 local) {
    hasCenterOfMass_ = true;
    centerOfMass_ = local;
    ApplyMassOverrides();
}

void Rigidbody::ResetCenterOfMass() {
    hasCenterOfMass_ = false;
    ApplyMassOverrides();
}

Vec2 Rigidbody::worldCenterOfMass() const {
    b2Body* b = LiveBody();
    if (!b) return transform().TransformPoint(centerOfMass());
    // Picks up a transform changed by game code since the last step, so the local centre is mapped
    // through the current pose.
    if (world_) world_->SyncPose(*record_);
    return FromB2(b->GetWorldPoint(ToB2(centerOfMass())));
}

void Rigidbody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = LiveBody()) b->SetGravityScale(scale);
}

void Rigidbody::SetLinearDamping(float damping) {
    // Negative damping would make Box2D's factor 1 / (1 + dt * damping) exceed 1 and speed the
    // body up, so it is clamped to 0.
    linearDamping_ = std::max(0.0f, damping);
    if (b2Body* b = LiveBody()) b->SetLinearDamping(linearDamping_);
}

void Rigidbody::SetAngularDamping(float damping) {
    angularDamping_ = std::max(0.0f, damping);
    if (b2Body* b = LiveBody()) b->SetAngularDamping(angularDamping_);
}

void Rigidbody::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (b2Body* b = LiveBody()) {
        b->SetFixedRotation(RotationLocked());
        // Changing the flag makes Box2D reset the mass data, so pinned values are applied again.
        ApplyMassOverrides();
    }
}

void Rigidbody::SetBullet(bool bullet) {
    bullet_ = bullet;
    if (b2Body* b = LiveBody()) b->SetBullet(bullet);
}

void Rigidbody::SetAllowSleep(bool allow) {
    allowSleep_ = allow;
    if (b2Body* b = LiveBody()) b->SetSleepingAllowed(allow);
}

void Rigidbody::SetConstraints(int flags) {
    // Bits outside the known flags are dropped before the comparison, so 12 is treated as 4
    // (FREEZE_ROTATION) and does not count as a change if that is already set.
    flags &= RigidbodyConstraints::FREEZE_ALL;
    if (constraints_ == flags) return;
    // Read before constraints_ changes; the release branch below needs to know the earlier state.
    bool wasFrozen = isFrozen();
    constraints_ = flags;
    if (isFrozen()) hasMovePosition_ = hasMoveRotation_ = false;
    ApplyType();
    b2Body* b = LiveBody();
    if (b && wasFrozen && !isFrozen() && b->GetType() != b2_staticBody) {
        // Released from rest, awake, whatever happened while frozen.
        b->SetLinearVelocity({0.0f, 0.0f});
        b->SetAngularVelocity(0.0f);
        b->SetAwake(true);
    }
}

}  // namespace engine::physics
