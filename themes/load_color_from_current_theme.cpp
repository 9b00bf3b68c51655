/*
 * Applies the current theme's text looks and palette colours to an object's components. Each
 * follower finds its components in Capture and uses those pointers in Reload, so Capture has to
 * come first. The numbers set on the objects count from 1, while the theme's getters are given an
 * index from 0.
 */
#include "themes/load_color_from_current_theme.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace themes {

void ApplyTextMaterial(engine::ui::Label& label, const TextMaterial& material) {
    label.SetFontFamily(material.font);
    label.SetOutline(material.outlineWidth, material.outlineColor);
    label.SetShadow({material.shadowOffsetX, material.shadowOffsetY}, material.shadowColor);
}

void LoadColorGradientFromCurrentTheme::Capture() { label_ = GetComponent<engine::ui::Label>(); }

void LoadColorGradientFromCurrentTheme::Reload(const Theme& theme) {
    // With neither flag set the label is left alone; with both set, the title look wins.
    if (!label_ || (!isTitle && !isText)) return;
    // Number 1 becomes index 0, and number 0 becomes -1, for which the theme gives no gradient.
    int index = gradientNumber - 1;
    const TextMaterial& material = isTitle ? theme.GetTitleMaterial(index) : theme.GetTextMaterial(index);
    const ColorGradient* gradient =
        isTitle ? theme.GetTitleColorGradient(index) : theme.GetTextColorGradient(index);
    ApplyTextMaterial(*label_, material);
    if (gradient) {
        label_->SetColorGradient(engine::ui::ColorGradient{gradient->top, gradient->bottom});
    } else {
        // Clearing it matters on a switch: otherwise the previous theme's gradient would stay on
        // the label.
        label_->SetColorGradient(std::nullopt);
    }
}

void LoadImageColorFromCurrentTheme::Capture() {
    image_ = GetComponent<engine::ui::Image>();
    spriteRenderer_ = GetComponent<engine::render::SpriteRenderer>();
    label_ = GetComponent<engine::ui::Label>();
}

void LoadImageColorFromCurrentTheme::Reload(const Theme& theme) {
    Color color = theme.GetColor(colorNumber - 1);
    // Only the first component found is tinted, so an image with a label on the same object leaves
    // the label's colour alone.
    if (image_) {
        image_->SetColor(color);
    } else if (spriteRenderer_) {
        spriteRenderer_->SetColor(color);
    } else if (label_) {
        label_->SetColor(color);
    }
}

}  // namespace themes
