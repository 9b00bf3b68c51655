/*
 * Counts marble contacts and sets the hinge motor from that count. While a marble touches, the
 * target speed is 0 and the motor's torque resists turning; with none, the motor drives towards
 * the side SettlesLeft() names. DoCycle() only changes the start rotation and leaves it to
 * ResetPosition() to apply it.
 */
#include "level/parts/two_sided_switch.h"

#include <algorithm>
#include <cmath>

#include "app/constants.h"
#include "engine/core/object.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "level/parts/ball.h"
#include "level/parts/tuning.h"

namespace level {

namespace {

// An angle in [-180, 180): 340 becomes -20, the form LeftAlpha() needs.
float Signed(float degrees) {
    while (degrees >= 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace

std::string TwoSidedSwitch::GetInventoryName() const {
    return app::Constants::INVENTORY_SWITCH_TWO_SIDED;
}

void TwoSidedSwitch::Start() {
    pointedLeft_ = false;
    // Turned first, so the base Start() already finds the switch in its right-pointing pose.
    transform().Rotate(-rotationAmount);
    HaltedObject::Start();
    pivot_ = GetComponent<engine::physics::HingeJoint>();
    if (pivot_) {
        pivotTorque_ = pivot_->maxMotorTorque();
        pivotSpeed_ = pivot_->motorSpeed();
    }
}

void TwoSidedSwitch::FixedUpdate() {
    if (!pivot_ || !body || body->isFrozen()) return;
    float speed = 0.0f;
    if (marblesTouching_ == 0) {
        speed = SettlesLeft() ? tuning::SWITCH_SETTLE_SPEED : -tuning::SWITCH_SETTLE_SPEED;
    }
    if (speed != pivotSpeed_) {
        pivotSpeed_ = speed;
        pivot_->SetMotor(speed, pivotTorque_);
    }
}

void TwoSidedSwitch::OnCollisionEnter(const engine::physics::Collision& collision) {
    if (collision.otherObject().GetComponentInParent<Ball>()) ++marblesTouching_;
}

void TwoSidedSwitch::OnCollisionExit(const engine::physics::Collision& collision) {
    // The floor of 0 covers an exit reported after ResetPosition() cleared the count; at -1, the
    // next touch would read as no marble.
    if (collision.otherObject().GetComponentInParent<Ball>())
        marblesTouching_ = std::max(marblesTouching_ - 1, 0);
}

void TwoSidedSwitch::ResetPosition() {
    marblesTouching_ = 0;
    TrackComponent::ResetPosition();
}

void TwoSidedSwitch::DoCycle() {
    pointedLeft_ = !pointedLeft_;
    rotationZ = pointedLeft_ ? rotationAmount : -rotationAmount;
    ResetPosition();
}

float TwoSidedSwitch::LeftAlpha() const {
    float z = Signed(transform().rotation());
    // With a tilt of 20: -20 gives 0, level gives 20 / 40 = 0.5, and 20 gives 1.
    return std::clamp((rotationAmount + z) / (2.0f * rotationAmount), 0.0f, 1.0f);
}

void TwoSidedSwitch::LateUpdate() {
    // Without the base call the pending automatic cycles would never run.
    TrackComponent::LateUpdate();
    if (secondSprite) secondSprite->SetColor({1.0f, 1.0f, 1.0f, LeftAlpha()});
}

}  // namespace level
