#pragma once

#include <vector>

#include "engine/core/vec.h"

namespace demo {

// The fixed parts of the physics demo, in world metres on the level camera's 2.8 x 5 view
// centred on the origin. The scene builder makes one object per part, named after its kind,
// so a renderer can give each kind a sprite of the listed size:
//
//   kind        shape   size                          body
//   "Wall"      box     width x height                static
//   "Ramp"      box     length x thickness, turned    static
//   "Peg"       circle  size.x = radius               static, tag "Peg"
//   "Rocker"    box     length x thickness            dynamic, hinged at its centre
//   "Spinner"   cross   two boxes length x thickness  kinematic, turns steadily
//   "CupWall"   box     width x height                static, tag "Cup"
//   "CupSensor" box     width x height                static trigger, counts arrivals
//   "Marble"    circle  radius MARBLE_MIN..MAX_RADIUS dynamic, tag "Ball" (spawned)
struct DemoPart {
    const char* kind;
    enum Shape { BOX, CIRCLE, CROSS } shape;
    engine::Vec2 position;
    engine::Vec2 size;
    float rotation = 0.0f;  // degrees, anticlockwise
};

// Every fixed part, in build order.
const std::vector<DemoPart>& PhysicsDemoParts();

constexpr int MARBLE_COUNT = 40;
constexpr float MARBLE_MIN_RADIUS = 0.04f;
constexpr float MARBLE_MAX_RADIUS = 0.06f;
constexpr int MARBLE_SPAWN_STEPS = 10;  // one marble every 10 physics steps (0.2 s)
// Marbles appear at random points of this box (lower-left corner, size).
constexpr engine::Rect MARBLE_SPAWN_AREA{-1.2f, 2.2f, 2.4f, 0.2f};
// Marble material: a little lively. Density is glass-like, kg per m² in the plane.
constexpr float MARBLE_FRICTION = 0.2f;
constexpr float MARBLE_RESTITUTION = 0.3f;
constexpr float MARBLE_DENSITY = 2.5f;
constexpr float FRAME_FRICTION = 0.3f;  // walls, ramps, pegs, cup
constexpr float ROCKER_LIMIT = 20.0f;   // degrees either way
constexpr float SPINNER_DEGREES_PER_SECOND = 120.0f;

}  // namespace demo
