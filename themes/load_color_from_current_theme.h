#pragma once

#include "themes/theme_follower.h"

namespace engine::render {
class SpriteRenderer;
}
namespace engine::ui {
class Image;
class Label;
}

namespace themes {

// Gives a label the current theme's title or text look: the font material and the colour
// gradient preset number `gradientNumber` (1-based; 0 or out of range: the default material
// and no gradient).
class LoadColorGradientFromCurrentTheme : public ThemeFollower {
public:
    bool isTitle = false;
    bool isText = false;
    int gradientNumber = 1;

protected:
    void Capture() override;
    void Reload(const Theme& theme) override;

private:
    engine::ui::Label* label_ = nullptr;
};

// Tints the object's image (or else its sprite renderer, or else its label) with the current
// theme's palette colour `colorNumber` (1-based; out of range: white).
class LoadImageColorFromCurrentTheme : public ThemeFollower {
public:
    int colorNumber = 1;

protected:
    void Capture() override;
    void Reload(const Theme& theme) override;

private:
    engine::ui::Image* image_ = nullptr;
    engine::render::SpriteRenderer* spriteRenderer_ = nullptr;
    engine::ui::Label* label_ = nullptr;
};

// Applies a theme's text material to a label: font, outline and shadow.
void ApplyTextMaterial(engine::ui::Label& label, const TextMaterial& material);

}  // namespace themes
