#include "level/parts/part_factory_objects.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "presentation/sprite_drop_shadow.h"
#include "themes/themed_picture.h"

namespace level::parts::factory {

engine::Object* CreateAt(engine::World& world, const char* name, engine::Object* parent,
                         engine::Vec2 position, float rotation) {
    engine::Object* o = world.CreateObject(name, parent);
    o->transform().SetPosition({position.x, position.y, 0.0f});
    if (rotation != 0.0f) o->transform().SetRotation(rotation);
    return o;
}

namespace {

// The board is lit from the top left: shadows fall a little down and to the right, dark and
// see-through so the grain of the board shows under them.
constexpr engine::Vec3 SHADOW_OFFSET{0.018f, -0.024f, 0.0f};
constexpr engine::render::Color SHADOW_TINT{0.06f, 0.04f, 0.03f, 0.38f};

}  // namespace

engine::Object* ShadedPicture(engine::Object& parent, int atlas, const std::string& sprite,
                              int order, engine::Vec2 offset) {
    engine::Object* look = themes::AddThemedPicture(parent, atlas, sprite, {1, 1}, order, offset);
    if (auto* shadow = presentation::AddDropShadow(*look)) {
        shadow->shadowOffset = SHADOW_OFFSET;
        shadow->shadowMaterial = SHADOW_TINT;
    }
    return look;
}

}  // namespace level::parts::factory
