/*
 * Resizes a background by the current theme's factor for the kind of screen it belongs to. Capture
 * stores the original scale and drawn size, and Reload works from those instead of the present
 * values, so repeated switches do not multiply up.
 */
#include "themes/scale_background_for_theme.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace themes {

void ScaleBackgroundForTheme::Capture() {
    initialScale_ = transform().localScale();
    spriteRenderer_ = GetComponent<engine::render::SpriteRenderer>();
    if (spriteRenderer_) initialSpriteSize_ = spriteRenderer_->drawnSize();
}

void ScaleBackgroundForTheme::Reload(const Theme& theme) {
    float factor;
    if (isMenu) {
        factor = theme.menuBackgroundScale;
    } else if (isLevel) {
        factor = theme.levelBackgroundScale;
    } else if (isMinigame) {
        factor = theme.minigameBackgroundScale;
    } else {
        return;
    }
    if (factor <= 0.0f) return;
    transform().SetLocalScale({initialScale_.x * factor, initialScale_.y * factor, initialScale_.z});
    if (spriteRenderer_ && spriteRenderer_->tiledSize()) {
        // Dividing the tiled size cancels the scale: at factor 2 a width of 10 becomes 5 and is
        // drawn twice as large, so the same area is covered with bigger tiles.
        spriteRenderer_->SetTiledSize(initialSpriteSize_ / factor);
    }
}

}  // namespace themes
