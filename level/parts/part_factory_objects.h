// What the part factory's files share when they build a part's objects.
#pragma once

#include <string>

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

// A themed picture of a part (themes::AddThemedPicture) that casts a drop shadow on the board
// in themes that want one. Only the parts that stand off the board get one: marbles, pegs,
// cups, machinery and pieces; not planks, attachment points or overlays.
engine::Object* ShadedPicture(engine::Object& parent, int atlas, const std::string& sprite,
                              int order, engine::Vec2 offset = {});

}  // namespace level::parts::factory
