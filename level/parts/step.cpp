/*
 * Remembers where the block stood at start, then on each physics step moves the body along a
 * vertical sine around that point, with x unchanged.
 */
#include "level/parts/step.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"

namespace level {

void Step::Start() {
    body_ = GetComponent<engine::physics::Rigidbody>();
    engine::Vec2 p = body_ ? body_->position() : transform().position().xy();
    startX_ = p.x;
    startY_ = p.y;
    directionAdjustment_ = startUpwards ? 1.0f : -1.0f;
    timeElapsed_ = 0.0f;
    bodyPosition_ = {};
}

void Step::FixedUpdate() {
    timeElapsed_ += runtime().time().fixedDeltaTime();
    // Subtracting the period keeps the overshoot, so the wave does not jump: at 2 s per cycle,
    // 2.01 becomes 0.01.
    if (timeElapsed_ > secondsPerCycle) timeElapsed_ -= secondsPerCycle;
    constexpr float TWO_PI = 6.28318530717958647692f;
    bodyPosition_ = {startX_, startY_ + std::sin(TWO_PI * timeElapsed_ / secondsPerCycle) * height *
                                            directionAdjustment_};
    if (body_) body_->MovePosition(bodyPosition_);
}

}  // namespace level
