/*
 * Keeps a rocking switch's side, start angle and overlay in step. DoCycle flips the side and
 * rewrites rotationZ before ResetPosition, while LateUpdate fades the overlay by the body's
 * present angle, not by pointedLeft_.
 */
#include "level/two_sided_switch.h"

#include <algorithm>
#include <cmath>

#include "app/constants.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "level/tuning.h"

namespace level {

namespace {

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
    transform().Rotate(-rotationAmount);
    HaltedObject::Start();
}

void TwoSidedSwitch::DoCycle() {
    pointedLeft_ = !pointedLeft_;
    rotationZ = pointedLeft_ ? rotationAmount : -rotationAmount;
    ResetPosition();
}

float TwoSidedSwitch::LeftAlpha() const {
    // With rotationAmount 20, a rotation of 340 becomes -20 and gives 0, level gives 0.5 and 20
    // gives 1; the clamp covers angles beyond the resting sides.
    float z = Signed(transform().rotation());
    return std::clamp((rotationAmount + z) / (2.0f * rotationAmount), 0.0f, 1.0f);
}

void TwoSidedSwitch::LateUpdate() {
    TrackComponent::LateUpdate();
    if (secondSprite) secondSprite->SetColor({1.0f, 1.0f, 1.0f, LeftAlpha()});
}

}  // namespace level
