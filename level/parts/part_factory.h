#pragma once

#include <string>

#include "engine/core/vec.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace level {

class Attachment;
class Ball;
class ButtonTrigger;
class ExtraRun;
class Goal;
class Jewel;
class OffScreen;
class OneSidedSwitch;
class Platform;
class Plus;
class Redirector;
class SpawnBall;
class Step;
class Trap;
class TwoSidedSwitch;

// Builders of the machine parts: each makes one part's object tree under `parent` (null for a
// root) with its body, colliders, tags, layers and behaviour, and dresses it in the current
// theme's sprites on child objects sized to the body (content/themes/sprites.json). The
// physics values come from tuning.h. Builders may run inside or outside a construction scope.
//
// Sorting orders (layer "Default"): backdrop -100, planks 0, pegs 2, cups 3, machinery 4,
// placed pieces 5..7 (+10 while carried), attachment points 10 / 20, their markers 21,
// marbles 30 (over everything they roll past).
namespace parts {

constexpr int ORDER_PLANK = 0;
constexpr int ORDER_PEG = 2;
constexpr int ORDER_CUP = 3;
constexpr int ORDER_MACHINE = 4;
constexpr int ORDER_PIECE = 5;
constexpr int ORDER_TARGET = 21;
constexpr int ORDER_BALL = 30;

// ---- the fixed frame ----------------------------------------------------------------------
// A static plank (mostly horizontal) or wall (mostly upright) from `from` to `to`, its centre
// line on the segment, PLANK_THICKNESS thick.
engine::Object* BuildPlank(engine::World& world, engine::Object* parent, engine::Vec2 from,
                           engine::Vec2 to);
engine::Object* BuildPeg(engine::World& world, engine::Object* parent, engine::Vec2 position);
// A cup centred at `position`; its Goal counts marbles of `color`.
Goal* BuildCup(engine::World& world, engine::Object* parent, engine::Vec2 position,
               const std::string& color);

// ---- marbles --------------------------------------------------------------------------------
Ball* BuildBall(engine::World& world, engine::Object* parent, engine::Vec2 position,
                const std::string& color);

// ---- placeable pieces (tagged "TrackComponent" on the track-component layer when
// placeable; otherwise a fixed part of the machine the player cannot pick up) ----------------
TwoSidedSwitch* BuildTwoSidedSwitch(engine::World& world, engine::Object* parent,
                                    engine::Vec2 position, bool placeable = true);
OneSidedSwitch* BuildOneSidedSwitch(engine::World& world, engine::Object* parent,
                                    engine::Vec2 position, bool placeable = true);
Redirector* BuildRedirector(engine::World& world, engine::Object* parent, engine::Vec2 position,
                            bool placeable = true);
Attachment* BuildAttachment(engine::World& world, engine::Object* parent, engine::Vec2 position);

// ---- machinery ------------------------------------------------------------------------------
ButtonTrigger* BuildButton(engine::World& world, engine::Object* parent, engine::Vec2 position,
                           float rotation, const std::string& color);
Platform* BuildPlatform(engine::World& world, engine::Object* parent, engine::Vec2 position,
                        const std::string& color);
Trap* BuildTrap(engine::World& world, engine::Object* parent, engine::Vec2 position, float rotation,
                bool opensLeft);
Step* BuildStep(engine::World& world, engine::Object* parent, engine::Vec2 position);
Plus* BuildPlus(engine::World& world, engine::Object* parent, engine::Vec2 position,
                bool spinClockwise, float secondsPerRotation);
Jewel* BuildJewel(engine::World& world, engine::Object* parent, engine::Vec2 position);
ExtraRun* BuildCoin(engine::World& world, engine::Object* parent, engine::Vec2 position);
// A hopper that drops `count` marbles during every run, one every `secondsPerBall` from Go:
// all of `firstColor`, or alternating with the other colour.
struct SpawnerSettings {
    int count = 1;
    float secondsPerBall = 1.0f;
    std::string firstColor = "Yellow";
    bool alternate = false;
};
SpawnBall* BuildSpawner(engine::World& world, engine::Object* parent, engine::Vec2 position,
                        const SpawnerSettings& settings);
// A trigger box (centre, size) that reports marbles falling out of the machine.
OffScreen* BuildOffScreen(engine::World& world, engine::Object* parent, engine::Vec2 center,
                          engine::Vec2 size);

}  // namespace parts
}  // namespace level
