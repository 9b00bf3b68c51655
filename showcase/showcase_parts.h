#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace showcase {

class ShowcaseController;

// The parts of the showcase scene, each built by its own file.

// In the world, seen through the camera: meshing gears, bouncing marbles, a pulsing jewel
// and slow rising motes behind everything.
void BuildMachine(engine::World& world, ShowcaseController& controller);
// On the canvas: the panel that slides in (coin counter, slider, buttons, card, burst).
void BuildPanel(engine::World& world, engine::Object& canvas, ShowcaseController& controller);
// On the canvas: the scrolling list of levels below the panel.
void BuildList(engine::World& world, engine::Object& canvas, ShowcaseController& controller);

}  // namespace showcase
