#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace demo {

// Dresses the physics demo in the current theme: a camera on the 2.8 x 5 view, a tiled
// backdrop, planks for walls and ramps, pegs, the cup and themed marbles (alternately yellow
// and red). The physics is untouched: every picture sits on a child object of its own, sized
// to the body it shows.
void DressPhysicsDemo(engine::World& world);
// Even numbers are yellow, odd ones red.
void DressMarble(engine::Object& marble, int number);

}  // namespace demo
