#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine::render {
class SpriteRenderer;
}

namespace daily {

class HopSeat;

// The marble picture of a seat, the thing the finger drags. It rests on its seat at sorting
// order 15, rises to 20 while carried, and follows the finger (or snaps onto the landing seat
// under it). The jump itself is the board's: the ball only shows where the marble is held.
class HopBall : public engine::Component {
public:
    static constexpr int ORDER_REST = 15;
    static constexpr int ORDER_DRAGGED = 20;
    // World units around the marble's centre in which a finger picks it up.
    static constexpr float TOUCH_RADIUS = 0.12f;

    HopSeat* seat = nullptr;
    engine::render::SpriteRenderer* spriteRenderer = nullptr;

    // The finger at `world` is on this marble.
    bool Contains(engine::Vec2 world) const;
    void Lift();
    // The marble drawn at `world` (z 0) while carried.
    void MoveTo(engine::Vec2 world);
    // Back on its seat at rest.
    void Return();
    bool IsLifted() const { return lifted_; }

private:
    bool lifted_ = false;
};

}  // namespace daily
