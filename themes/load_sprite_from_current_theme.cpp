/*
 * Swaps an object's sprite for the one of the same name in the current theme. Capture settles the
 * name once, and each Reload looks it up in the chosen atlas and sets the result on the renderer,
 * or else on the image.
 */
#include "themes/load_sprite_from_current_theme.h"

#include "engine/core/object.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace themes {

void LoadSpriteFromCurrentTheme::Capture() {
    spriteRenderer_ = GetComponent<engine::render::SpriteRenderer>();
    image_ = GetComponent<engine::ui::Image>();
    // The name has to be read before the first Reload replaces the sprite. Keeping it also means
    // that a theme lacking the sprite, which empties the object, does not lose the name for the
    // next switch.
    if (!spriteNameOverride.empty()) {
        spriteName_ = spriteNameOverride;
    } else if (spriteRenderer_ && spriteRenderer_->sprite()) {
        spriteName_ = spriteRenderer_->sprite()->name;
    } else if (image_ && image_->sprite()) {
        spriteName_ = image_->sprite()->name;
    }
}

void LoadSpriteFromCurrentTheme::Reload(const Theme& theme) {
    if (spriteName_.empty()) return;
    auto atlas = theme.GetSpriteAtlas(spriteAtlasIndex);
    // A missing atlas or name leaves the object drawn empty rather than failing.
    auto sprite = atlas ? atlas->Get(spriteName_) : nullptr;
    if (spriteRenderer_) {
        spriteRenderer_->SetSprite(sprite);
    } else if (image_) {
        image_->SetSprite(sprite);
    }
}

}  // namespace themes
