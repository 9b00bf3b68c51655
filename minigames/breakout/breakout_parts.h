#pragma once

#include "engine/core/vec.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace minigames::breakout {

class Paddle;

// The templates of the breakout table, each built at a world position under `parent` and
// dressed in the current theme: the sizes and layers are breakout_tuning.h's.
namespace parts {

// A brick (tag "Brick"): a static box, its picture and its pebble burst.
engine::Object* BuildBrick(engine::World& world, engine::Object* parent, engine::Vec2 at);
// The marble (tag "Ball"): its two looks, the invincibility flames and sparks, and a body
// without gravity whose trigger box lets coins, jewels and the drain notice it.
engine::Object* BuildBreakoutBall(engine::World& world, engine::Object* parent, engine::Vec2 at);
// A missile (tag "Missile") on a kinematic body, with its flames and explosion burst.
engine::Object* BuildMissile(engine::World& world, engine::Object* parent, engine::Vec2 at);
// A carrier the missiles ride, `offset` of a cycle along its sweep.
engine::Object* BuildCarrier(engine::World& world, engine::Object* parent, float offset);
Paddle* BuildPaddle(engine::World& world, engine::Object* parent);
// The left, right and top walls (tags "Frame.Left", "Frame.Right", "Frame.Top").
void BuildWalls(engine::World& world, engine::Object* parent);

}  // namespace parts
}  // namespace minigames::breakout
