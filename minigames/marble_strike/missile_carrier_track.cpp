/*
 * Advances a phase by the physics step, wraps it, and turns it into a sine position, so speed
 * changes alter pace without a jump.
 */
#include "minigames/marble_strike/missile_carrier_track.h"

#include <cmath>
#include <numbers>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace minigames::marble_strike {

void MissileCarrierTrack::FixedUpdate() {
    phase_ += runtime().time().fixedDeltaTime() * speed_ / period;
    // Keeps the fraction in [0, 1), for negative speeds too: 1.02 becomes 0.02 and -0.1 becomes
    // 0.9.
    phase_ -= std::floor(phase_);
    float x = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * (phase_ + offset));
    transform().SetPosition({x, y, 0.0f});
}

}  // namespace minigames::marble_strike
