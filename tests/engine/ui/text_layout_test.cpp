/*
 * Checks the two steps from marked-up text to pixels: TextLayout::Build breaks runs into lines of
 * positioned pieces, and TextImage::Compose paints those with gradient, outline and shadow. A fake
 * rasterizer with fixed glyph sizes replaces real fonts, so the expected widths, baselines and
 * pixels can be worked out by hand. The wrapping table compares only the text of the lines; the
 * tests after it look at coordinates, faces and colours.
 */
#include <gtest/gtest.h>

#include "engine/ui/text_image.h"
#include "engine/ui/text_layout.h"
#include "tests/engine/ui/fake_text_rasterizer.h"

namespace engine::test {
namespace {

using ui::HorizontalAlignment;
using ui::TextLayout;

// With the fake font at 20 px every character is 10 px wide and lines are 20 px apart.
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines) {
        std::string s;
        // A line has several pieces where colour or face changes; joining them lets the table
        // ignore those borders.
        for (const auto& p : line.pieces) s += p.text;
        out.push_back(s);
    }
    return out;
}

// A wrap of 0 means no limit: the NoWrap case keeps 33 characters, 330 px, on one line.
TextLayout Lay(const std::string& markup, int wrap,
               HorizontalAlignment align = HorizontalAlignment::Left) {
    FakeTextRasterizer fake;
    TextLayout::Options o;
    o.pixelSize = 20;
    o.wrapWidth = wrap;
    o.alignment = align;
    return TextLayout::Build(ui::RichText::Parse(markup, render::Color::White()), fake, o);
}

struct WrapCase {
    const char* name;
    const char* text;
    int wrap;
    std::vector<std::string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class WrapTable : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTable, BreaksLines) {
    EXPECT_EQ(Lines(Lay(GetParam().text, GetParam().wrap)), GetParam().lines);
}

// The limit is inclusive: "abc def" is 7 × 10 = 70 px and stays whole at 70. Spaces at a break are
// dropped. A word longer than the limit starts on a fresh line before it is cut, so "a bcdefgh" at
// 40 gives "a", "bcde", "fgh". Even at 5 px each line takes one character.
INSTANTIATE_TEST_SUITE_P(
    Ui, WrapTable,
    ::testing::Values(
        WrapCase{"NoWrap",
                 "Bronze and Silver Medals Awarded!",
                 0,
                 {"Bronze and Silver Medals Awarded!"}},
        WrapCase{"FitsExactly", "abc def", 70, {"abc def"}},
        WrapCase{"BreaksAtSpaces", "abc def ghi", 70, {"abc def", "ghi"}},
        WrapCase{"TrailingSpacesDoNotBreak", "abc    def", 30, {"abc", "def"}},
        WrapCase{"ExplicitBreaks", "Paused\n\nTap", 0, {"Paused", "", "Tap"}},
        WrapCase{"BreakAndWrap", "ab cd\nef gh", 20, {"ab", "cd", "ef", "gh"}},
        WrapCase{"LongWordIsCut", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        WrapCase{"LongWordAfterShort", "a bcdefgh", 40, {"a", "bcde", "fgh"}},
        WrapCase{"NarrowerThanOneCharacter", "abc", 5, {"a", "b", "c"}},
        WrapCase{"ColourRunsWrapAsOneText", "ab<color=red>c d</color>e", 30, {"abc", "de"}}));

TEST(TextLayoutTest, MetricsAndAlignment) {
    TextLayout left = Lay("abcd\nab", 0);
    ASSERT_EQ(left.lines.size(), 2u);
    // The block is as wide as its longest line, 4 × 10.
    EXPECT_EQ(left.width, 40);
    EXPECT_EQ(left.height, 16 + 4 + 20);  // ascent + descent, plus one line step
    EXPECT_EQ(left.lines[0].baseline, 16);
    EXPECT_EQ(left.lines[1].baseline, 36);
    EXPECT_EQ(left.lines[1].pieces[0].x, 0);

    // "ab" is 20 px in a 40 px block: centring halves the 20 px left over, right alignment puts
    // all of it in front.
    EXPECT_EQ(Lay("abcd\nab", 0, HorizontalAlignment::Center).lines[1].pieces[0].x, 10);
    EXPECT_EQ(Lay("abcd\nab", 0, HorizontalAlignment::Right).lines[1].pieces[0].x, 20);
    // A trailing space does not push right-aligned text inwards.
    TextLayout r = Lay("abcd\nab ", 0, HorizontalAlignment::Right);
    EXPECT_EQ(r.lines[1].width, 20);
    EXPECT_EQ(r.lines[1].pieces[0].x, 20);
}

// Three runs give four pieces, because the first is cut where the check mark needs another face.
// The mark is three UTF-8 bytes but one character of 10 px.
TEST(TextLayoutTest, PiecesSplitByRunAndFallbackFace) {
    // '✓' is only in the fallback face; bold is wider.
    TextLayout t = Lay("a\xE2\x9C\x93<b>bb</b><color=red>c</color>", 0);
    ASSERT_EQ(t.lines.size(), 1u);
    const auto& p = t.lines[0].pieces;
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].text, "a");
    EXPECT_EQ(p[1].face, 2);
    EXPECT_EQ(p[1].x, 10);
    EXPECT_EQ(p[2].face, 1);
    EXPECT_EQ(p[2].width, 30);
    // 10 for "a", 10 for the mark and 2 × 15 for the bold pair come before it.
    EXPECT_EQ(p[3].x, 50);
    EXPECT_EQ(p[3].color, render::Color::FromBytes(255, 0, 0));
    EXPECT_EQ(t.width, 60);
}

TEST(TextImageTest, ColoursGradientOutlineAndShadowLandWhereTheyShould) {
    FakeTextRasterizer fake;
    TextLayout::Options o;
    o.pixelSize = 20;
    TextLayout layout = TextLayout::Build(
        ui::RichText::Parse("<color=#ff0000>a</color> <alpha=#80>b", render::Color::White()), fake,
        o);
    ui::TextImage::Effects fx;
    fx.gradient = ui::ColorGradient{render::Color::White(), render::Color::Black()};
    ui::TextImage img = ui::TextImage::Compose(layout, fake, 20, fx);
    const int pad = img.padding;
    ASSERT_EQ(img.image.width, 30 + 2 * pad);
    ASSERT_EQ(img.image.height, 20 + 2 * pad);
    const std::uint8_t* top = img.image.At(pad + 5, pad);          // top row of 'a': red
    const std::uint8_t* bottom = img.image.At(pad + 5, pad + 19);  // bottom row: nearly black
    EXPECT_GT(top[0], 240);
    // Green stays 0 under the gradient's white end, so the gradient tints the run's colour and
    // does not replace it.
    EXPECT_EQ(top[1], 0);
    EXPECT_EQ(top[3], 255);
    EXPECT_LT(bottom[0], 20);
    EXPECT_EQ(img.image.At(pad + 15, pad + 10)[3], 0);    // the space
    EXPECT_EQ(img.image.At(pad + 25, pad + 10)[3], 128);  // 'b' at alpha 0x80

    fx = {};
    fx.outline = 2;
    fx.outlineColor = render::Color::Black();
    fx.shadowOffset = {3, -3};
    ui::TextImage fancy = ui::TextImage::Compose(layout, fake, 20, fx);
    const int p2 = fancy.padding;
    // The padding must hold the outline plus the shadow's shift, or the effects would be cut off
    // at the image's edge.
    EXPECT_GE(p2, 2 + 3);
    const std::uint8_t* rim = fancy.image.At(p2 - 1, p2 + 5);  // just left of 'a': outline
    EXPECT_EQ(rim[3], 255);
    EXPECT_LT(rim[0], 10);
    // Below-right of the outline's bottom edge only the shadow is left.
    const std::uint8_t* shade = fancy.image.At(p2 + 5, p2 + 20 + 2 + 2);
    // The glyph ends at row p2 + 19 and its outline at p2 + 21; shifted down by 3, the outline's
    // shadow ends at p2 + 24, the row sampled here.
    EXPECT_GT(shade[3], 0);
    EXPECT_LT(shade[3], 255);
}

}  // namespace
}  // namespace engine::test
