#pragma once

#include "level/parts/ball.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace minigames::coin_gutter {

// The coin gutter's marble: a marble like any other (it rolls, sounds, collects coins and
// jewels, is frozen and released with the runs), slid along the top of the board between runs.
class PegboardBall : public level::Ball {};

// The chrome marble at `position`, sliding within [minX, maxX] before each drop.
PegboardBall* BuildPegboardBall(engine::World& world, engine::Object* parent, engine::Vec2 position, float minX,
                                float maxX);

}  // namespace minigames::coin_gutter
