#pragma once

#include <optional>

#include "engine/core/vec.h"
#include "engine/render/color.h"
#include "engine/render/image.h"
#include "engine/ui/color_gradient.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

// Draws a laid-out text into an RGBA image with straight alpha: the drop shadow first, then
// the outline, then the glyphs in their run colours times the gradient. The image has a
// transparent margin of `padding` pixels on every side, wide enough for outline and shadow,
// so the text block's top-left corner is at (padding, padding).
struct TextImage {
    struct Effects {
        int outline = 0;  // pixels, 0 for none
        render::Color outlineColor = render::Color::Black();
        Vec2 shadowOffset{};  // pixels, x right and y up; zero for no shadow
        render::Color shadowColor = render::Color(0, 0, 0, 0.5f);
        std::optional<ColorGradient> gradient;
    };

    render::Image image;
    int padding = 0;

    static TextImage Compose(const TextLayout& layout, TextRasterizer& rasterizer, int pixelSize,
                             const Effects& effects);
};

}  // namespace engine::ui
