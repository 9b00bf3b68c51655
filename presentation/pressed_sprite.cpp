/*
 * Paints a button's image from the theme according to its state. Capture finds the image and the
 * selectable, LateUpdate compares Wanted with `shown_` and repaints only on a change, and Reload
 * draws whatever name `shown_` selects.
 */
#include "presentation/pressed_sprite.h"

#include "engine/core/object.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "themes/theme_source.h"

namespace presentation {

void PressedSprite::Capture() {
    image_ = GetComponent<engine::ui::Image>();
    selectable_ = GetComponent<engine::ui::Selectable>();
    if (selectable_) {
        // The pictures show the states; the tint keeps only what a picture cannot.
        engine::ui::ColorBlock colors = selectable_->colors();
        // A state with its own picture gets a white tint, so the picture is not coloured a second
        // time; a state without one keeps the button's tint.
        if (!pressedSpriteName.empty()) colors.pressed = engine::render::Color::White();
        if (!disabledSpriteName.empty()) colors.disabled = engine::render::Color::White();
        selectable_->SetColors(colors);
    }
    shown_ = Wanted();
}

PressedSprite::Shown PressedSprite::Wanted() const {
    if (!selectable_) return Shown::Normal;
    // Disabled is tested before pressed, so it wins when both hold and both have pictures.
    if (!selectable_->IsInteractable() && !disabledSpriteName.empty()) return Shown::Disabled;
    if (selectable_->isPressed() && !pressedSpriteName.empty()) return Shown::Pressed;
    return Shown::Normal;
}

const std::string& PressedSprite::ShownName() const {
    switch (shown_) {
        case Shown::Pressed:
            return pressedSpriteName;
        case Shown::Disabled:
            return disabledSpriteName;
        case Shown::Normal:
            break;
    }
    return spriteName;
}

void PressedSprite::Reload(const themes::Theme& theme) {
    if (!image_) return;
    auto atlas = theme.GetSpriteAtlas(spriteAtlasIndex);
    image_->SetSprite(atlas ? atlas->Get(ShownName()) : nullptr);
}

void PressedSprite::LateUpdate() {
    Shown wanted = Wanted();
    if (wanted == shown_) return;
    // Must be stored before Reload, which reads it through ShownName. It is stored even when there
    // is no theme yet, so a later Reload picks the right picture.
    shown_ = wanted;
    const themes::ThemeSource* source = themes::ThemeSource::Of(runtime());
    if (source && source->CurrentTheme()) Reload(*source->CurrentTheme());
}

}  // namespace presentation
