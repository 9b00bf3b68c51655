#pragma once

#include "engine/core/component.h"

namespace minigames::marble_strike {

// A carrier that rides to and fro across the field: x swings over [-amplitude, amplitude]
// once every `period` seconds at speed 1, `offset` (a share of the cycle) apart from its
// twin. Its missiles follow it as their leader. Runs on the frame time of the physics steps.
class MissileCarrierTrack : public engine::Component {
public:
    float amplitude = 1.15f;
    float period = 6.0f;
    float offset = 0.0f;
    float y = 0.0f;

    void SetSpeed(float speed) { speed_ = speed; }
    float speed() const { return speed_; }
    void FixedUpdate() override;

private:
    float speed_ = 1.0f;
    float phase_ = 0.0f;  // share of a cycle
};

}  // namespace minigames::marble_strike
