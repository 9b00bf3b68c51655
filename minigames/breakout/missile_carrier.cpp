/*
 * Moves a point along a sine path worked out from total elapsed time, so rounding in single
 * positions does not add up.
 */
#include "minigames/breakout/missile_carrier.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace minigames::breakout {

engine::Vec2 MissileCarrier::PositionAt(double seconds) const {
    // With the default values, 1.75 s gives x = 1.1 at offset 0 and -1.1 at offset 0.5.
    double phase = seconds / static_cast<double>(period) + static_cast<double>(offset);
    return {halfWidth * static_cast<float>(std::sin(phase * 2.0 * 3.14159265358979)), y};
}

void MissileCarrier::Start() {
    engine::Vec2 p = PositionAt(0.0);
    transform().SetPosition({p.x, p.y, 0.0f});
}

void MissileCarrier::FixedUpdate() {
    elapsed_ += runtime().time().fixedDeltaTime();
    engine::Vec2 p = PositionAt(elapsed_);
    transform().SetPosition({p.x, p.y, 0.0f});
}

}  // namespace minigames::breakout
