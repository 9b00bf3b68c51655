#include "level/parts/part_factory_objects.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace level::parts::factory {

engine::Object* CreateAt(engine::World& world, const char* name, engine::Object* parent,
                         engine::Vec2 position, float rotation) {
    engine::Object* o = world.CreateObject(name, parent);
    o->transform().SetPosition({position.x, position.y, 0.0f});
    if (rotation != 0.0f) o->transform().SetRotation(rotation);
    return o;
}

}  // namespace level::parts::factory
