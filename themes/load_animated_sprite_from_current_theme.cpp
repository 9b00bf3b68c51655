/*
 * Shows one frame of a list of themed sprites, chosen by an index that is animated from outside.
 * Reload looks up the frames in the new theme's atlas, and LateUpdate passes the current index to
 * the renderer or image through ShowFrame, which skips the work while the index stays the same.
 */
#include "themes/load_animated_sprite_from_current_theme.h"

#include "engine/core/object.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace themes {

void LoadAnimatedSpriteFromCurrentTheme::SetSynchronizer(LoadAnimatedSpriteFromCurrentTheme* s) {
    synchronizer_ = s ? s->Ref<LoadAnimatedSpriteFromCurrentTheme>() : engine::WeakRef<LoadAnimatedSpriteFromCurrentTheme>();
}

void LoadAnimatedSpriteFromCurrentTheme::Capture() {
    spriteRenderer_ = GetComponent<engine::render::SpriteRenderer>();
    image_ = GetComponent<engine::ui::Image>();
}

void LoadAnimatedSpriteFromCurrentTheme::Reload(const Theme& theme) {
    // Forgetting the last index makes ShowFrame set the sprite again even though the index is
    // unchanged, since the same index now means another theme's picture.
    lastSpriteIndex_ = -1;
    themedSprites_.clear();
    auto atlas = theme.GetSpriteAtlas(spriteAtlasIndex);
    if (!atlas) return;
    for (const std::string& name : sprites) themedSprites_.push_back(atlas->Get(name));
    ShowFrame();  // the new theme's frame shows at once, not a frame later
}

void LoadAnimatedSpriteFromCurrentTheme::LateUpdate() { ShowFrame(); }

void LoadAnimatedSpriteFromCurrentTheme::ShowFrame() {
    // Only the index comes from the synchronizer; the frames are this object's own.
    int index = synchronizer_ ? synchronizer_->currentSpriteIndex : currentSpriteIndex;
    if (index == lastSpriteIndex_) return;
    lastSpriteIndex_ = index;
    // An index outside the list leaves the shown sprite as it is. With 4 frames, 0 to 3 are valid.
    if (index < 0 || static_cast<std::size_t>(index) >= themedSprites_.size()) return;
    const auto& frame = themedSprites_[static_cast<std::size_t>(index)];
    if (spriteRenderer_) {
        spriteRenderer_->SetSprite(frame);
    } else if (image_) {
        image_->SetSprite(frame);
    }
}

}  // namespace themes
