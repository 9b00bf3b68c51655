/*
 * Checks how RichText::Parse cuts markup into runs, each a stretch of text with one colour and one
 * bold flag. A table of markup and expected runs feeds a single parameterised test that compares
 * whole vectors, so a wrong split, a missed merge or a wrong colour all fail it. A last test
 * covers parsing with tags left as text, and StripTags.
 */
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"

namespace engine::test {
namespace {

using render::Color;
using ui::RichText;
using ui::TextRun;

const Color BASE = Color::FromBytes(10, 20, 30);

// The float divisor matters: 0x60 / 255 in integers would be 0, while 0x60 / 255.0f is about
// 0.376.
Color WithAlpha(Color c, int alphaByte) {
    return c.WithAlpha(alphaByte / 255.0f);
}

struct ParseCase {
    const char* name;
    const char* markup;
    std::vector<TextRun> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase; failures then show the case name.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextTable, Runs) {
    EXPECT_EQ(RichText::Parse(GetParam().markup, BASE), GetParam().expected);
}

const Color RED = Color::FromBytes(255, 0, 0);
const Color GOLD = Color::FromBytes(0xff, 0xcc, 0x00);

// Neighbouring runs that end up alike are expected as one: in AlphaRuns the third tag repeats FF,
// so the last two dots form "..". A closing colour tag returns to the enclosing colour, yet leaves
// the alpha alone: after #ff000080 closes, "b" is BASE at 0x80.
INSTANTIATE_TEST_SUITE_P(
    Ui, RichTextTable,
    ::testing::Values(
        ParseCase{"Plain", "x 12,345", {{"x 12,345", BASE, false}}}, ParseCase{"Empty", "", {}},
        // The pending ellipsis: one dimmed dot walking along.
        ParseCase{"AlphaRuns",
                  "<alpha=#60>.<alpha=#FF>.<alpha=#FF>.",
                  {{".", WithAlpha(BASE, 0x60), false}, {"..", WithAlpha(BASE, 0xFF), false}}},
        ParseCase{"ColourAndClose",
                  "Get <color=#ffcc00>gold</color> now",
                  {{"Get ", BASE, false}, {"gold", GOLD, false}, {" now", BASE, false}}},
        ParseCase{"NestedColours",
                  "<color=red>a<color=#ffcc00>b</color>c</color>d",
                  {{"a", RED, false}, {"b", GOLD, false}, {"c", RED, false}, {"d", BASE, false}}},
        ParseCase{
            "ShortHexAndQuotedName", "<color=#f00>a</color><COLOR=\"red\">b", {{"ab", RED, false}}},
        ParseCase{"EightDigitColourSetsAlpha",
                  "<color=#ff000080>a</color>b",
                  {{"a", WithAlpha(RED, 0x80), false}, {"b", WithAlpha(BASE, 0x80), false}}},
        ParseCase{"AlphaOutlivesColour",
                  "<alpha=#00><color=red>a</color>b</alpha>c",
                  {{"a", WithAlpha(RED, 0), false},
                   {"b", WithAlpha(BASE, 0), false},
                   {"c", BASE, false}}},
        ParseCase{"BoldAndBreak",
                  "<b>Paused</b><br>tap",
                  {{"Paused", BASE, true}, {"\ntap", BASE, false}}},
        ParseCase{"UnknownTagIsText", "a <i>b</i>", {{"a <i>b</i>", BASE, false}}},
        ParseCase{"MalformedValuesAreText",
                  "<color=#12>x<alpha=zz>",
                  {{"<color=#12>x<alpha=zz>", BASE, false}}},
        ParseCase{"StrayBracketsAreText", "1 < 2 > 0 <", {{"1 < 2 > 0 <", BASE, false}}},
        ParseCase{"UnmatchedCloseIgnored", "a</color></b>b", {{"ab", BASE, false}}},
        ParseCase{"CarriageReturnsDropped", "a\r\nb", {{"a\nb", BASE, false}}}));

// The third argument turns tag handling off, so even well-formed tags stay in the one run.
TEST(RichTextTest, LiteralModeKeepsTags) {
    auto runs = RichText::Parse("<b>x</b>", BASE, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    EXPECT_EQ(RichText::StripTags("<alpha=#60>.<color=red>x</color>"), ".x");
}

}  // namespace
}  // namespace engine::test
