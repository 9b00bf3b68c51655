/*
 * Builds a child object with its own place and scale, then gives it a sprite renderer and a
 * follower that is told which atlas and sprite to use.
 */
#include "themes/themed_picture.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "themes/load_sprite_from_current_theme.h"

namespace themes {

engine::Object* AddThemedPicture(engine::Object& parent, int atlas, const std::string& sprite,
                                 engine::Vec2 scale, int order, engine::Vec2 offset) {
    engine::Object* look = parent.world().CreateObject("Look." + sprite, &parent);
    // Depth stays 0 here and the z scale stays 1; only x and y are taken from the caller.
    look->transform().SetLocalPosition({offset.x, offset.y, 0.0f});
    look->transform().SetLocalScale({scale.x, scale.y, 1.0f});
    look->AddComponent<engine::render::SpriteRenderer>()->SetSortingOrder(order);
    auto* follower = look->AddComponent<LoadSpriteFromCurrentTheme>();
    follower->spriteAtlasIndex = atlas;
    follower->spriteNameOverride = sprite;
    return look;
}

}  // namespace themes
