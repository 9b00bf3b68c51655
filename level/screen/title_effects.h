#pragma once

#include "engine/core/vec.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace themes {
class TitleParticles;
}

namespace level {

// The confetti and falling stars over a completion window's title, in the current theme's
// title materials. Both wait, stopped, until the level state starts them when the title
// appears; answers the component that starts them.
themes::TitleParticles* BuildTitleEffects(engine::World& world, engine::Object* window,
                                          engine::Vec2 titleCentre);

}  // namespace level
