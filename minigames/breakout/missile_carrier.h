#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace minigames::breakout {

// What the breakout missiles ride on: an invisible point sweeping from side to side across the
// field on an eased path, `offset` of a cycle ahead (the odd carrier runs half a cycle apart
// from the even one). Moved every physics step, so the missiles following it see its place
// of the same step.
class MissileCarrier : public engine::Component {
public:
    float halfWidth = 1.1f;
    float y = 0.86f;
    float period = 7.0f;  // seconds per sweep there and back
    float offset = 0.0f;  // share of a cycle, 0..1

    // Where the carrier is `seconds` into its path.
    engine::Vec2 PositionAt(double seconds) const;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    double elapsed_ = 0.0;
};

}  // namespace minigames::breakout
