#pragma once

#include <string>

#include "engine/core/vec.h"
#include "level/parts/halted_object.h"

namespace level {

// A platform that slides sideways, carrying what rests on it, once a button of its colour is
// pressed. A kinematic body moved every physics step: Box2D lets it pass through the static
// frame, so it looks ahead itself and stops flush against any solid part of the machine in its
// way (planks, walls, cups, pegs, pieces); marbles in its way are pushed, ones on top ride. It
// stops for good at totalMovementX from its start. One built overlapping the machine stays put.
class Platform : public HaltedObject {
public:
    // Configured: world units to travel, world units per physics step, the direction and the
    // colour of the buttons that move it.
    float totalMovementX = 0.5f;
    float frameMovementX = 0.01f;
    bool moveRight = true;
    std::string color = "Yellow";

    bool IsActivated() const { return activated_; }
    // Whether the machine has stopped it short of its travel in this run.
    bool IsBlocked() const { return blocked_; }
    // Starts the slide (the sound only the first time).
    void Activate();
    void ResetPosition() override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    // How far, up to `wanted` world units, the platform can move on before it meets a solid
    // part of the machine that is not a marble.
    float FreeTravel(float wanted);
    bool PathBlocked(const engine::Rect& bounds, float distance);

    bool activated_ = false;
    bool blocked_ = false;
    // Stopped flush against the machine: until a whole step is free again only that step is
    // tried, not the search for how far it could go.
    bool flush_ = false;
    engine::Vec3 newPosition_{};
};

}  // namespace level
