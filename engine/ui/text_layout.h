#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_rasterizer.h"

namespace engine::ui {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// Text broken into lines and placed, in pixels, ready to draw.
//
// Lines break at '\n' and, when a wrap width is given, greedily at spaces: a line takes words
// while they fit; a word wider than the whole width is cut between characters. Spaces at a
// line's end are kept out of its width (they do not push right-aligned text inwards). Each
// line is aligned horizontally inside the block, whose width is the widest line.
struct TextLayout {
    // Text of one style and one face, at x pixels from the block's left edge.
    struct Piece {
        std::string text;
        int face = 0;
        render::Color color;
        int x = 0;
        int width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
        int baseline = 0;  // pixels from the block's top edge
    };

    std::vector<Line> lines;
    int width = 0;   // widest line
    int height = 0;  // from the first line's ascent to the last line's descent
    FontMetrics metrics;

    struct Options {
        std::string family = DEFAULT_FONT_FAMILY;
        int pixelSize = 16;
        int wrapWidth = 0;    // pixels; 0 or less: no wrapping
        int lineSpacing = 0;  // extra pixels between lines
        HorizontalAlignment alignment = HorizontalAlignment::Left;
    };

    static TextLayout Build(const std::vector<TextRun>& runs, TextRasterizer& rasterizer,
                            const Options& options);
};

}  // namespace engine::ui
