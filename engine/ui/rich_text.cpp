/*
 * Splits marked-up text into runs of one colour and weight. Parse scans for angle brackets,
 * sending plain stretches to Parser::Text and tag bodies to Parser::Tag. Tag changes the current
 * style, and Append gives each character the style in force at that moment, so text and tags must
 * be fed in reading order. Anything that isn't a known, well-formed tag comes out as ordinary
 * text. Finish hands over the runs and is called last.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace engine::ui {

namespace {

using render::Color;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The characters go through unsigned char because std::tolower is undefined for negative values
// other than EOF.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Strips only a matching pair; the length check keeps a lone quote from counting as both ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// "#rgb", "#rrggbb" or "#rrggbbaa"; hasAlpha tells whether the text gave an alpha.
std::optional<Color> ParseHexColor(std::string_view v, bool& hasAlpha) {
    if (v.empty() || v.front() != '#') return std::nullopt;
    v.remove_prefix(1);
    int digits[8];
    // Must come before the loop: it also keeps the digits within the array of eight.
    if (v.size() != 3 && v.size() != 6 && v.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < v.size(); ++i) {
        digits[i] = HexValue(v[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    hasAlpha = v.size() == 8;
    if (v.size() == 3) {
        // Multiplying by 17 doubles a hex digit: 8 becomes 136, which is 88 in hex, and f becomes
        // 255.
        return Color::FromBytes(static_cast<std::uint8_t>(digits[0] * 17),
                                static_cast<std::uint8_t>(digits[1] * 17),
                                static_cast<std::uint8_t>(digits[2] * 17));
    }
    // Joins a pair of digits: in #ff8000, byte(1) takes 8 and 0 and gives 128.
    auto byte = [&](int i) {
        return static_cast<std::uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
    };
    return Color::FromBytes(byte(0), byte(1), byte(2), hasAlpha ? byte(3) : 255);
}

// Expects a lowercase name; Tag lowers the value before calling.
std::optional<Color> NamedColor(const std::string& name) {
    struct Named {
        const char* name;
        Color color;
    };
    static const Named NAMES[] = {
        {"black", Color::FromBytes(0, 0, 0)},       {"blue", Color::FromBytes(0, 0, 255)},
        {"green", Color::FromBytes(0, 255, 0)},     {"orange", Color::FromBytes(255, 128, 0)},
        {"purple", Color::FromBytes(160, 32, 240)}, {"red", Color::FromBytes(255, 0, 0)},
        {"white", Color::FromBytes(255, 255, 255)}, {"yellow", Color::FromBytes(255, 255, 0)},
    };
    for (const Named& n : NAMES) {
        if (name == n.name) return n.color;
    }
    return std::nullopt;
}

// The parser's state: a stack of colours (the base at the bottom), an alpha that overrides
// the colour's while set, and the depth of <b>.
class Parser {
  public:
    Parser(Color base) { colors_.push_back(base); }

    void Text(std::string_view text) {
        for (char c : text) {
            // Dropping carriage returns makes a Windows line ending count as one line break.
            if (c == '\r') continue;
            Append(c);
        }
    }

    // Applies a tag's meaning; false when it is not one of ours (the caller shows it as text).
    bool Tag(std::string_view body) {
        std::string_view name = body, value;
        bool closing = false;
        // The slash is taken off before the name is split from its value. Spaces are not trimmed,
        // so a tag with a space after its bracket isn't recognised.
        if (!name.empty() && name.front() == '/') {
            closing = true;
            name.remove_prefix(1);
        }
        if (auto eq = name.find('='); eq != std::string_view::npos) {
            value = Unquote(name.substr(eq + 1));
            name = name.substr(0, eq);
        }
        std::string n = Lower(name);
        if (closing) {
            if (!value.empty()) return false;
            if (n == "color") {
                // The base colour is never popped, so Append can always read the top of the stack.
                // A surplus closing tag is swallowed without effect.
                if (colors_.size() > 1) colors_.pop_back();
                return true;
            }
            if (n == "alpha") {
                // Alpha is a single value, not a stack: closing it returns to the current colour's
                // own alpha, not to an outer alpha tag's.
                alpha_.reset();
                return true;
            }
            if (n == "b") {
                if (bold_ > 0) --bold_;
                return true;
            }
            return false;
        }
        if (n == "color") {
            bool hasAlpha = false;
            std::optional<Color> c = ParseHexColor(value, hasAlpha);
            // Names are tried only after the hex form fails; if both fail the tag is shown as text
            // and the stack is untouched.
            if (!c) c = NamedColor(Lower(value));
            if (!c) return false;
            colors_.push_back(*c);
            // Append lets alpha_ win over the colour's alpha, so an alpha given here must be
            // stored there to replace an earlier one. A colour without alpha leaves the override
            // in force.
            if (hasAlpha) alpha_ = c->a;
            return true;
        }
        if (n == "alpha") {
            // Takes exactly a hash and two hex digits: #80 becomes 128 / 255, about 0.5. The
            // length is checked before the digits are read.
            if (value.size() != 3 || value.front() != '#') return false;
            int hi = HexValue(value[1]), lo = HexValue(value[2]);
            if (hi < 0 || lo < 0) return false;
            alpha_ = (hi * 16 + lo) / 255.0f;
            return true;
        }
        if (value.empty() && n == "b") {
            ++bold_;
            return true;
        }
        if (value.empty() && n == "br") {
            // The line break goes through Append like any character, so it takes the current style
            // and doesn't split a run.
            Append('\n');
            return true;
        }
        return false;
    }

    // Moves the runs out, so the parser is done after this call.
    std::vector<TextRun> Finish() { return std::move(runs_); }

  private:
    void Append(char c) {
        Color color = colors_.back();
        if (alpha_) color.a = *alpha_;
        bool bold = bold_ > 0;
        // Starts a run only when a character's style differs from the last run's. Tags with no
        // text between them thus leave no empty runs, and neighbouring stretches of equal style
        // join into one.
        if (runs_.empty() || !(runs_.back().color == color) || runs_.back().bold != bold) {
            runs_.push_back(TextRun{{}, color, bold});
        }
        runs_.back().text += c;
    }

    std::vector<Color> colors_;
    std::optional<float> alpha_;
    int bold_ = 0;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup, Color baseColor, bool richText) {
    Parser parser(baseColor);
    if (!richText) {
        parser.Text(markup);
        return parser.Finish();
    }
    std::size_t pos = 0;
    while (pos < markup.size()) {
        std::size_t open = markup.find('<', pos);
        if (open == std::string_view::npos) {
            parser.Text(markup.substr(pos));
            break;
        }
        // The text before the bracket goes in first, so it keeps the style from before the tag.
        parser.Text(markup.substr(pos, open - pos));
        std::size_t close = markup.find('>', open + 1);
        // A '<' that starts no complete tag, or one that opens another '<' first, is text.
        std::size_t nextOpen = markup.find('<', open + 1);
        if (close == std::string_view::npos ||
            (nextOpen != std::string_view::npos && nextOpen < close)) {
            // Only the bracket itself is consumed; scanning resumes right behind it, so a real tag
            // later in the text is still found.
            parser.Text("<");
            pos = open + 1;
            continue;
        }
        std::string_view body = markup.substr(open + 1, close - open - 1);
        // A rejected tag is shown whole, brackets included, in the current style.
        if (!parser.Tag(body)) parser.Text(markup.substr(open, close - open + 1));
        pos = close + 1;
    }
    return parser.Finish();
}

// Goes through Parse so that it agrees with what is drawn: unknown tags stay and a br tag becomes
// a newline. The colour is irrelevant, as only the text is read.
std::string RichText::StripTags(std::string_view markup) {
    std::string out;
    for (const TextRun& run : Parse(markup, Color::White())) out += run.text;
    return out;
}

}  // namespace engine::ui
