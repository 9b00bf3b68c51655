/*
 * Keeps its own running angle, seeded from the starting rotation, and hands it to the body each
 * physics step.
 */
#include "demo/spinner.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"

namespace demo {

void Spinner::Start() {
    body_ = GetComponent<engine::physics::Rigidbody>();
    angle_ = transform().rotation();
}

void Spinner::FixedUpdate() {
    if (!body_) return;
    // At 90 degrees per second, a 0.02 s step adds 1.8.
    angle_ = std::fmod(angle_ + degreesPerSecond * runtime().time().fixedDeltaTime(), 360.0f);
    body_->MoveRotation(angle_);
}

}  // namespace demo
