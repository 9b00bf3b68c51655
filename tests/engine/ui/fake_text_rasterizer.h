#pragma once

#include <string_view>

#include "engine/ui/text_rasterizer.h"
#include "engine/ui/utf8.h"

namespace engine::test {

// Text with fixed metrics so layouts can be checked to the pixel: every character is a box
// half the pixel size wide (bold: 0.75), ascent 0.8 and descent 0.2 of the size, lines one
// size apart. Face 0 regular, 1 bold, 2 the fallback, which alone has the characters from
// U+2000 up. Spaces draw nothing.
class FakeTextRasterizer : public ui::TextRasterizer {
  public:
    int FaceFor(std::string_view, bool bold, char32_t codePoint) override {
        if (codePoint >= 0x2000) return 2;
        return bold ? 1 : 0;
    }
    ui::FontMetrics Metrics(int, int pixelSize) override {
        return {pixelSize * 4 / 5, -(pixelSize / 5), pixelSize};
    }
    int MeasureWidth(int face, int pixelSize, std::string_view utf8) override {
        return static_cast<int>(ui::Utf8Length(utf8)) * CharWidth(face, pixelSize);
    }
    bool Render(int face, int pixelSize, int outline, std::string_view utf8,
                ui::CoverageBitmap& out) override {
        ++renders;
        ui::FontMetrics m = Metrics(face, pixelSize);
        int w = CharWidth(face, pixelSize);
        out.width = MeasureWidth(face, pixelSize, utf8) + 2 * outline;
        out.height = m.height() + 2 * outline;
        out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);
        std::size_t pos = 0;
        for (int i = 0; pos < utf8.size(); ++i) {
            char32_t c = ui::DecodeUtf8(utf8, pos);
            if (c == ' ') continue;
            for (int y = 0; y < out.height; ++y) {
                for (int x = i * w; x < (i + 1) * w + 2 * outline; ++x) {
                    out.pixels[static_cast<std::size_t>(y) * out.width + x] = 255;
                }
            }
        }
        return true;
    }
    static int CharWidth(int face, int pixelSize) {
        return face == 1 ? pixelSize * 3 / 4 : pixelSize / 2;
    }

    int renders = 0;
};

}  // namespace engine::test
