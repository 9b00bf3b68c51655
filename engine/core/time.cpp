#include "engine/core/time.h"

#include <algorithm>

namespace engine {

int Time::BeginFrame(double realSeconds) {
    double real = std::clamp(realSeconds, 0.0, static_cast<double>(MAXIMUM_DELTA_TIME));
    unscaledDeltaTime_ = static_cast<float>(real);
    unscaledTime_ += real;
    double scaled = real * timeScale_;
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    ++frameCount_;

    accumulator_ += scaled;
    // Compare with a little slack so 1/50 s of accumulated float error still yields its step.
    int steps = static_cast<int>((accumulator_ + 1e-9) / FIXED_DELTA_TIME);
    if (steps > MAX_STEPS_PER_FRAME) {
        steps = MAX_STEPS_PER_FRAME;
        accumulator_ = 0.0;  // drop what we cannot catch up on
    } else {
        accumulator_ = std::max(0.0, accumulator_ - steps * static_cast<double>(FIXED_DELTA_TIME));
    }
    return steps;
}

void Time::BeginFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += FIXED_DELTA_TIME;
}

void Time::EndFixedStep() { inFixedStep_ = false; }

}  // namespace engine
