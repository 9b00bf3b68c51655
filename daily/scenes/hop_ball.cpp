/*
 * Moves and restacks a marble's picture while it is carried, leaving the rules untouched.
 */
#include "daily/scenes/hop_ball.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace daily {

bool HopBall::Contains(engine::Vec2 world) const {
    // Measured from the parent seat, not from the picture: an offset of (0.08, 0.08) gives 0.0128
    // against 0.0144 and hits.
    const engine::Vec2 d = world - object().parent()->transform().position().xy();
    return d.x * d.x + d.y * d.y <= TOUCH_RADIUS * TOUCH_RADIUS;
}

void HopBall::Lift() {
    lifted_ = true;
    if (spriteRenderer) spriteRenderer->SetSortingOrder(ORDER_DRAGGED);
}

void HopBall::MoveTo(engine::Vec2 world) {
    object().transform().SetPosition({world.x, world.y, 0.0f});
}

void HopBall::Return() {
    lifted_ = false;
    object().transform().SetLocalPosition({0, 0, 0});
    if (spriteRenderer) spriteRenderer->SetSortingOrder(ORDER_REST);
}

}  // namespace daily
