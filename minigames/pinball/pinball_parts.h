#pragma once

#include <string>

#include "engine/core/vec.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace minigames::pinball {

class MiniGame008Controller;

// The pinball table's parts, each built under `parent` and dressed in the current theme;
// where they stand and how hard they push is pinball_tuning.h's.
namespace parts {

// A marble ("Ball"): a bullet body under the table's tilted gravity. `sprite` is its look
// ("Ball.Chrome", "Ball.Yellow", "Ball.Red").
engine::Object* BuildPinball(engine::World& world, engine::Object* parent, engine::Vec2 at,
                             const std::string& sprite, MiniGame008Controller* controller);
// The outer walls, the top arc, the launch lane and the guides down to the flippers
// ("Pinball.Frame"), with the launch lane's trigger ("Pinball.StartArea").
void BuildFrame(engine::World& world, engine::Object* parent);
void BuildFlipper(engine::World& world, engine::Object* parent, bool left, MiniGame008Controller* controller);
void BuildPlunger(engine::World& world, engine::Object* parent, MiniGame008Controller* controller);
void BuildDrum(engine::World& world, engine::Object* parent, engine::Vec2 at);
void BuildBumper(engine::World& world, engine::Object* parent, engine::Vec2 at);
void BuildBrick(engine::World& world, engine::Object* parent, engine::Vec2 at, bool onLeftSide);
void BuildCard(engine::World& world, engine::Object* parent, engine::Vec2 at, int number,
               MiniGame008Controller* controller);
void BuildUnsleepableArea(engine::World& world, engine::Object* parent, engine::Vec2 centre, engine::Vec2 size);

}  // namespace parts
}  // namespace minigames::pinball
