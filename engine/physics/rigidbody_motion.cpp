// The motion half of Rigidbody: velocities, poses, moves through the step, forces, sleep.
#include <box2d/b2_body.h>

#include "engine/core/object.h"
#include "engine/physics/b2_convert.h"
#include "engine/physics/body_record.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

namespace {

// False for a null body too, so callers that pass this test can use the body and record_ without
// another check.
bool Pushable(const b2Body* b, bool frozen) {
    return b && b->GetType() == b2_dynamicBody && !frozen;
}

}  // namespace

Vec2 Rigidbody::velocity() const {
    if (b2Body* b = LiveBody()) return FromB2(b->GetLinearVelocity());
    return initialVelocity_;
}

// Before the body exists the value is kept for EnsureRecord to apply; afterwards it goes straight
// to Box2D and initialVelocity_ is no longer updated.
void Rigidbody::SetVelocity(Vec2 metresPerSecond) {
    if (isFrozen()) return;
    if (b2Body* b = LiveBody()) {
        if (b->GetType() != b2_staticBody) b->SetLinearVelocity(ToB2(metresPerSecond));
        return;
    }
    initialVelocity_ = metresPerSecond;
}

float Rigidbody::angularVelocity() const {
    if (b2Body* b = LiveBody()) return b->GetAngularVelocity() * RAD_TO_DEG;
    return initialAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    // Box2D's fixed rotation only removes the inertia; a spin set directly would go on.
    if (isFrozen() || RotationLocked()) return;
    if (b2Body* b = LiveBody()) {
        if (b->GetType() != b2_staticBody) b->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
        return;
    }
    initialAngularVelocity_ = degreesPerSecond;
}

Vec2 Rigidbody::GetPointVelocity(Vec2 worldPoint) const {
    if (b2Body* b = LiveBody()) return FromB2(b->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
    return initialVelocity_;
}

Vec2 Rigidbody::position() const {
    b2Body* b = LiveBody();
    if (!b) return transform().position().xy();
    world_->SyncPose(*record_);
    return FromB2(b->GetPosition());
}

float Rigidbody::rotation() const {
    b2Body* b = LiveBody();
    if (!b) return transform().rotation();
    world_->SyncPose(*record_);
    return b->GetAngle() * RAD_TO_DEG;
}

// Syncing first matters: a rotation game code has just set on the transform must reach the body,
// or WritePose would overwrite it with the old angle. WritePose then makes the transform agree
// with the new pose, and BodyTeleported lets joints anchored to the world follow.
void Rigidbody::SetPosition(Vec2 worldPosition) {
    b2Body* b = LiveBody();
    if (!b) {
        // Physics is 2D, so the object's own z is kept.
        transform().SetPosition({worldPosition, transform().position().z});
        return;
    }
    world_->SyncPose(*record_);
    b->SetTransform(ToB2(worldPosition), b->GetAngle());
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
    world_->WritePose(*record_);
    world_->BodyTeleported(*record_);
}

void Rigidbody::SetRotation(float degrees) {
    b2Body* b = LiveBody();
    if (!b) {
        transform().SetRotation(degrees);
        return;
    }
    world_->SyncPose(*record_);
    b->SetTransform(b->GetPosition(), NearestEquivalentAngle(b->GetAngle(), degrees * DEG_TO_RAD));
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
    world_->WritePose(*record_);
    world_->BodyTeleported(*record_);
}

// Records the target for BeginStepMoves. A later call before the step replaces it, and a rotation
// target is held separately, so both can be pending together.
void Rigidbody::MovePosition(Vec2 worldPosition) {
    if (isFrozen() || bodyType_ == BodyType::Static) return;
    hasMovePosition_ = true;
    movePosition_ = worldPosition;
}

void Rigidbody::MoveRotation(float degrees) {
    if (isFrozen() || bodyType_ == BodyType::Static) return;
    hasMoveRotation_ = true;
    moveRotation_ = degrees;
}

// Replaces the body's velocity for one step with the one that reaches the pending targets, saving
// the old one for EndStepMoves. Requests are cleared before the checks, so a body that cannot move
// now does not jump to an old target later.
void Rigidbody::BeginStepMoves(float seconds) {
    moving_ = false;
    if (!hasMovePosition_ && !hasMoveRotation_) return;
    bool movePosition = hasMovePosition_, moveRotation = hasMoveRotation_;
    hasMovePosition_ = hasMoveRotation_ = false;
    b2Body* b = LiveBody();
    if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody || isFrozen()) return;
    velocityBeforeMove_ = FromB2(b->GetLinearVelocity());
    angularVelocityBeforeMove_ = b->GetAngularVelocity();
    bool dynamic = b->GetType() == b2_dynamicBody;
    b2Vec2 v = b->GetLinearVelocity();
    float w = b->GetAngularVelocity();
    if (movePosition) {
        // Distance over time: going from x = 1 to x = 1.5 in a step of 0.02 s takes 25 m/s.
        v = (1.0f / seconds) * (ToB2(movePosition_) - b->GetPosition());
        if (dynamic) {
            // Box2D adds gravity, then damps; undo both so the body arrives where asked.
            v *= 1.0f + seconds * linearDamping_;
            // Gravity is taken off after the damping factor because Box2D applies them in the
            // opposite order. With a wanted upward 25 m/s, a 0.02 s step, damping 0.5 and gravity
            // -9.81, this gives 25 * 1.01 + 0.1962 = 25.4462; Box2D adds -0.1962 and divides by
            // 1.01, leaving 25.
            v -= seconds * gravityScale_ * ToB2(world_->gravity());
        }
    }
    // A dynamic body with locked rotation keeps its present spin, while a kinematic one still
    // turns when asked.
    if (moveRotation && !(dynamic && RotationLocked())) {
        // The target is taken as the equivalent angle nearest the current one: from 350 degrees a
        // request for 10 becomes 370, a turn of 20 rather than -340.
        float target = NearestEquivalentAngle(b->GetAngle(), moveRotation_ * DEG_TO_RAD);
        w = (target - b->GetAngle()) / seconds;
        if (dynamic) w *= 1.0f + seconds * angularDamping_;
    }
    b->SetLinearVelocity(v);
    b->SetAngularVelocity(w);
    // Box2D wakes a body for a nonzero velocity but not for zero, so a body already at its target
    // is woken here.
    b->SetAwake(true);
    moving_ = true;
}

// Puts back both velocities saved by BeginStepMoves, even if one target was given. Whatever
// contacts or gravity did to the velocity during that step is therefore discarded.
void Rigidbody::EndStepMoves() {
    if (!moving_) return;
    moving_ = false;
    if (b2Body* b = LiveBody()) {
        b->SetLinearVelocity(ToB2(velocityBeforeMove_));
        b->SetAngularVelocity(angularVelocityBeforeMove_);
    }
}

void Rigidbody::AddForce(Vec2 force) {
    b2Body* b = LiveBody();
    if (Pushable(b, isFrozen())) b->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
    b2Body* b = LiveBody();
    if (!Pushable(b, isFrozen())) return;
    // The turning effect depends on the offset from the centre of mass to worldPoint, so the body
    // must first be where its transform says. A force of (0, 10) applied 2 m to the right of the
    // centre gives a torque of 20.
    world_->SyncPose(*record_);
    b->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody::AddTorque(float torque) {
    b2Body* b = LiveBody();
    if (Pushable(b, isFrozen())) b->ApplyTorque(torque, true);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    b2Body* b = LiveBody();
    if (Pushable(b, isFrozen())) b->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void Rigidbody::AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint) {
    b2Body* b = LiveBody();
    if (!Pushable(b, isFrozen())) return;
    // Synced for the same lever arm as in AddForceAtPosition; impulses through the centre do not
    // need it.
    world_->SyncPose(*record_);
    b->ApplyLinearImpulse(ToB2(impulse), ToB2(worldPoint), true);
}

void Rigidbody::AddAngularImpulse(float impulse) {
    b2Body* b = LiveBody();
    if (Pushable(b, isFrozen())) b->ApplyAngularImpulse(impulse, true);
}

// A missing or disabled body counts as not awake, so IsSleeping() answers true for it.
bool Rigidbody::IsAwake() const {
    b2Body* b = LiveBody();
    return b && b->IsEnabled() && b->IsAwake();
}

void Rigidbody::WakeUp() {
    if (b2Body* b = LiveBody()) b->SetAwake(true);
}

// Box2D also zeroes the velocity and pending forces of a body put to sleep, so waking it later
// does not resume its motion.
void Rigidbody::Sleep() {
    if (b2Body* b = LiveBody()) b->SetAwake(false);
}

}  // namespace engine::physics
