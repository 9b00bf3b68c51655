/*
 * Composes a picture of a text from coverage masks. Compose works out the margin, has the
 * rasterizer draw a mask for each piece, and then stamps all masks in up to three passes. Stamp
 * clips a mask to the image and picks a colour for each row, and Blend mixes that colour into one
 * pixel. The passes run over the whole text in turn, so that no shadow or outline covers a
 * neighbouring glyph.
 */
#include "engine/ui/text_image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

using render::Color;

// Lays colour c with the given coverage over the pixel ("over" with straight alpha).
void Blend(std::uint8_t* px, const Color& c, float coverage) {
    float sa = c.a * coverage;
    // Also keeps oa above zero for the division below.
    if (sa <= 0.0f) return;
    float da = px[3] / 255.0f;
    float oa = sa + da * (1.0f - sa);
    auto mix = [&](int i, float s) {
        float d = px[i] / 255.0f;
        // Colours are weighted by their alpha and divided by the sum. Over a fully transparent
        // pixel the result is exactly s, whatever colour the pixel had; black at 0.5 over opaque
        // white gives 0.5.
        float v = (s * sa + d * da * (1.0f - sa)) / oa;
        px[i] = Color::ToByte(v);
    };
    mix(0, c.r);
    mix(1, c.g);
    mix(2, c.b);
    px[3] = Color::ToByte(oa);
}

// Stamps a coverage mask at (x0, y0); colorAt gives the colour of each image row.
template <class ColorAt>
void Stamp(render::Image& image, const CoverageBitmap& mask, int x0, int y0, ColorAt&& colorAt) {
    for (int y = 0; y < mask.height; ++y) {
        int iy = y0 + y;
        // Parts of a mask outside the image are skipped, so x0 and y0 may be negative.
        if (iy < 0 || iy >= image.height) continue;
        Color c = colorAt(iy);
        for (int x = 0; x < mask.width; ++x) {
            int ix = x0 + x;
            if (ix < 0 || ix >= image.width) continue;
            std::uint8_t cov = mask.pixels[static_cast<std::size_t>(y) * mask.width + x];
            if (cov) Blend(image.At(ix, iy), c, cov / 255.0f);
        }
    }
}

}  // namespace

TextImage TextImage::Compose(const TextLayout& layout, TextRasterizer& rasterizer, int pixelSize,
                             const Effects& effects) {
    TextImage out;
    // Offsets become whole pixels first, so one of 0.4 counts as no shadow and widens no margin.
    int shadowX = static_cast<int>(std::lround(effects.shadowOffset.x));
    int shadowY = static_cast<int>(std::lround(-effects.shadowOffset.y));  // image rows run down
    bool shadow = (shadowX != 0 || shadowY != 0) && effects.shadowColor.a > 0.0f;
    int outline = std::max(0, effects.outline);
    // An outline of 2 with a shadow offset of (3, -4) gives 2 + 4 + 1 = 7. The shadow is cast by
    // the outlined shape, hence the sum, and the last pixel leaves a clear edge.
    out.padding = outline + (shadow ? std::max(std::abs(shadowX), std::abs(shadowY)) : 0) + 1;
    // The padding is already set here, so it is valid even without an image.
    if (layout.lines.empty() || layout.width <= 0) return out;
    out.image = render::Image(layout.width + 2 * out.padding, layout.height + 2 * out.padding);
    // Make transparent pixels white, so bilinear filtering at glyph edges does not darken.
    for (std::size_t i = 0; i < out.image.rgba.size(); i += 4) {
        out.image.rgba[i] = out.image.rgba[i + 1] = out.image.rgba[i + 2] = 255;
    }

    const int pad = out.padding;
    struct Drawn {
        CoverageBitmap fill, outline;
        int x, y;  // top-left of the fill mask in the image
        // Points into the layout, as does piece; both are used only within this call.
        const TextLayout::Line* line;
        const TextLayout::Piece* piece;
    };
    std::vector<Drawn> drawn;
    for (const TextLayout::Line& line : layout.lines) {
        for (const TextLayout::Piece& piece : line.pieces) {
            Drawn d{};
            d.line = &line;
            d.piece = &piece;
            FontMetrics m = rasterizer.Metrics(piece.face, pixelSize);
            d.x = pad + piece.x;
            // Each face has its own ascent; subtracting it puts all the pieces of a line on one
            // baseline. With pad 3, baseline 20 and ascent 15 the mask starts at row 8.
            d.y = pad + line.baseline - m.ascent;
            rasterizer.Render(piece.face, pixelSize, 0, piece.text, d.fill);
            if (outline > 0)
                rasterizer.Render(piece.face, pixelSize, outline, piece.text, d.outline);
            drawn.push_back(std::move(d));
        }
    }

    if (shadow) {
        for (const Drawn& d : drawn) {
            const CoverageBitmap& mask = outline > 0 ? d.outline : d.fill;
            // An outline mask starts this many pixels above and to the left of its fill mask.
            int o = outline > 0 ? outline : 0;
            Color c = effects.shadowColor;
            // A see-through text casts a fainter shadow: 0.5 × 0.5 leaves 0.25.
            c.a *= d.piece->color.a;
            Stamp(out.image, mask, d.x - o + shadowX, d.y - o + shadowY, [&](int) { return c; });
        }
    }
    if (outline > 0) {
        for (const Drawn& d : drawn) {
            Color c = effects.outlineColor;
            c.a *= d.piece->color.a;
            Stamp(out.image, d.outline, d.x - outline, d.y - outline, [&](int) { return c; });
        }
    }
    for (const Drawn& d : drawn) {
        const Color base = d.piece->color;
        // Takes the ascent of the layout, not of the piece, so the gradient runs evenly through a
        // line of mixed faces. It starts afresh on each line.
        int top = pad + d.line->baseline - layout.metrics.ascent;
        float height = static_cast<float>(std::max(1, layout.metrics.height()));
        Stamp(out.image, d.fill, d.x, d.y, [&](int row) {
            if (!effects.gradient) return base;
            // Samples at the middle of a row: at height 20 the first row gives 0.025 and the last
            // 0.975. Glyph rows beyond the line's height take the end colours.
            float t = std::clamp((row - top + 0.5f) / height, 0.0f, 1.0f);
            return base * effects.gradient->At(t);
        });
    }
    return out;
}

}  // namespace engine::ui
