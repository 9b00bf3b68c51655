#pragma once

#include <string>

#include "engine/core/vec.h"
#include "level/halted_object.h"

namespace level {

// A platform that slides sideways, carrying what rests on it, once a button of its colour is
// pressed; it stops after travelling totalMovementX. A kinematic body moved every physics
// step.
class Platform : public HaltedObject {
public:
    // Configured: world units to travel, world units per physics step, the direction and the
    // colour of the buttons that move it.
    float totalMovementX = 0.5f;
    float frameMovementX = 0.01f;
    bool moveRight = true;
    std::string color = "Yellow";

    bool IsActivated() const { return activated_; }
    // Starts the slide (the sound only the first time).
    void Activate();
    void ResetPosition() override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    bool activated_ = false;
    engine::Vec3 newPosition_{};
};

}  // namespace level
