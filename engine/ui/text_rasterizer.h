#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// Vertical measures of a font at a pixel size, in pixels: ascent above the baseline (> 0),
// descent below it (<= 0), and the distance from one baseline to the next.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int lineSkip = 0;

    int height() const { return ascent - descent; }
};

// An 8-bit coverage mask (0 = empty, 255 = inside the glyph), rows top to bottom. The top row
// is the font's ascent line (less the outline width for outlined text).
struct CoverageBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Glyph drawing for labels. A face is a font file at any size; labels ask by family name
// ("Comfortaa", "DejaVu Sans") and style, and for each character the rasterizer picks the
// face that has a glyph for it (the family's own, else the fallback), so a text mixing
// letters the main font lacks still draws every character.
//
// The SDL_ttf implementation lives in engine/ui/sdl; tests may install a fake with fixed
// metrics. Sizes are whole pixels; a size below 1 is treated as 1.
class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;

    // The face to draw codePoint with, for a family and style; the fallback when the family's
    // face lacks the glyph, and the family's face when no face has it. Never fails: an unknown
    // family is the default family.
    virtual int FaceFor(std::string_view family, bool bold, char32_t codePoint) = 0;
    virtual FontMetrics Metrics(int face, int pixelSize) = 0;
    // Advance width of a string drawn in one face, in pixels.
    virtual int MeasureWidth(int face, int pixelSize, std::string_view utf8) = 0;
    // Draws a string in one face. With outline > 0 the mask is the glyphs grown by that many
    // pixels on every side (and that much larger). False, with an empty mask, when nothing
    // can be drawn (no font file could be opened).
    virtual bool Render(int face, int pixelSize, int outline, std::string_view utf8,
                        CoverageBitmap& out) = 0;
    // What decides this rasterizer's output (its font files, the libraries that draw them), for
    // a cache that keeps its output between runs; empty when it cannot be told, and then
    // nothing it draws is kept.
    virtual std::string Identity() const { return {}; }
};

// The default family of the game's texts.
inline constexpr const char* DEFAULT_FONT_FAMILY = "Comfortaa";

// The SDL_ttf rasterizer with the game's fonts: Comfortaa (regular and bold) from
// fonts-comfortaa and DejaVu Sans as the fallback, from /usr/share/fonts. Defined in sdl/.
std::unique_ptr<TextRasterizer> CreateTtfTextRasterizer();

}  // namespace engine::ui
