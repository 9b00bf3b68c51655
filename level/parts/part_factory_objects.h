// What the part factory's files share when they build a part's objects.
#pragma once

#include "engine/core/vec.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace level::parts::factory {

// Art pixels of the Track atlases per world unit.
inline constexpr float ART_PX = 1.0f / 512.0f;

// A new object under parent, placed at position and turned by rotation (radians).
engine::Object* CreateAt(engine::World& world, const char* name, engine::Object* parent,
                         engine::Vec2 position, float rotation = 0.0f);

}  // namespace level::parts::factory
