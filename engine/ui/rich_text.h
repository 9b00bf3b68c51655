#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace engine::ui {

// A stretch of label text drawn in one style. Line breaks stay in the text as '\n'.
struct TextRun {
    std::string text;
    render::Color color;  // straight alpha; multiplied later by the label's alpha and tint
    bool bold = false;

    bool operator==(const TextRun&) const = default;
};

// The markup our labels understand, a small subset of the usual rich-text tags:
//   <color=#rgb>, <color=#rrggbb>, <color=#rrggbbaa>, <color=red> or <color="red"> (black,
//   blue, green, orange, purple, red, white, yellow) ... </color>   nested colours
//   <alpha=#xx> ... (until the next alpha tag or </alpha>)          a run's alpha, hex 00..FF
//   <b> ... </b>                                                    bold face
//   <br>                                                            a line break
// Tag names are case-insensitive. An 8-digit colour sets the alpha as well. A tag we do not
// know, or one that is malformed ("<color=#12>", "<alpha=zz>"), is shown as the literal text
// it is, so a stray '<' in a message never swallows the rest of it; a closing tag with nothing
// open is ignored. '\r' is dropped. Adjacent runs of the same style are merged; empty text
// gives no runs.
class RichText {
  public:
    // Runs of markup drawn with baseColor where no tag says otherwise. With richText false the
    // text is taken literally (one run).
    static std::vector<TextRun> Parse(std::string_view markup, render::Color baseColor,
                                      bool richText = true);
    // The text without its tags, as the player reads it.
    static std::string StripTags(std::string_view markup);
};

}  // namespace engine::ui
