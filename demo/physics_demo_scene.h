#pragma once

#include <cstdint>

#include "engine/core/vec.h"

namespace engine {
class Object;
class SceneManager;
class World;
}  // namespace engine

namespace demo {

// "Demo.Physics": marbles dropped from the top roll down two ramps, over a hinged rocker,
// through a field of pegs and past a spinner into a cup whose sensor counts them
// (ArrivalCounter). Used by the physics tests and benchmark, and shown by the game until
// its menus exist. Plain objects only: no sprites yet (see physics_demo_layout.h).
inline constexpr const char* PHYSICS_DEMO_SCENE = "Demo.Physics";

void RegisterPhysicsDemo(engine::SceneManager& scenes);
void BuildPhysicsDemo(engine::World& world);

// One marble: a dynamic disc tagged "Ball", a root object named "Marble".
engine::Object* CreateMarble(engine::World& world, engine::Vec2 position, float radius);

// A fingerprint of the demo's state: the bits of every Rigidbody's position and angle, as
// Box2D has them and as its transform shows them, in hierarchy order, and the arrivals. Equal seeds give equal hashes on one build.
std::uint64_t PhysicsDemoHash(engine::World& world);

}  // namespace demo
