#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine::physics {
class Rigidbody;
}

namespace level {

// A block that rises and falls for ever, from the moment the scene starts, whether or not
// the machine runs: y = startY + sin(2π t / secondsPerCycle) × height (× -1 when it starts
// downwards). A kinematic body moved every physics step, so it lifts what rests on it.
class Step : public engine::Component {
public:
    bool startUpwards = true;
    float height = 0.1f;
    float secondsPerCycle = 2.0f;

    float GetTimeElapsed() const { return timeElapsed_; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::physics::Rigidbody* body_ = nullptr;
    float startX_ = 0.0f;
    float startY_ = 0.0f;
    float timeElapsed_ = 0.0f;
    float directionAdjustment_ = 1.0f;
    engine::Vec2 bodyPosition_{};
};

}  // namespace level
