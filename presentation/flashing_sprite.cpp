/*
 * Alternates a picture between two palette colours on a frame-time clock, and repaints it when the
 * theme counter moves on from the one last painted.
 */
#include "presentation/flashing_sprite.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "themes/theme.h"
#include "themes/theme_source.h"

namespace presentation {

void FlashingSprite::Start() {
    image = GetComponent<engine::ui::Image>();
    spriteRenderer = GetComponent<engine::render::SpriteRenderer>();
    colorFlag = false;
    timer = 0.0f;
    timesFlashed = 0;
    UpdateColor();
}

void FlashingSprite::LateUpdate() {
    timer += runtime().time().deltaTime();
    const themes::ThemeSource* source = themes::ThemeSource::Of(runtime());
    // With numFlashes 3 the flag goes true, false, true and then rests on color1; an even count
    // rests on color2. A toggle repaints from the current theme anyway, so the theme check is
    // needed only in the other branch.
    if (timer > FLASH_SECONDS && (numFlashes == 0 || timesFlashed < numFlashes)) {
        timer = 0.0f;
        ++timesFlashed;
        colorFlag = !colorFlag;
        UpdateColor();
    } else if (source && source->ThemeCounter() != themeCounter) {
        UpdateColor();
    }
}

void FlashingSprite::UpdateColor() {
    const themes::ThemeSource* source = themes::ThemeSource::Of(runtime());
    if (!source) return;
    // Noted before the theme is checked, so a missing theme is not retried until the counter
    // changes again.
    themeCounter = source->ThemeCounter();
    const themes::Theme* theme = source->CurrentTheme();
    if (!theme) return;
    engine::render::Color color = theme->GetColor((colorFlag ? color1 : color2) - 1);
    if (image) {
        image->SetColor(color);
    } else if (spriteRenderer) {
        spriteRenderer->SetColor(color);
    }
}

}  // namespace presentation
