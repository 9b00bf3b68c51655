/*
 * Splits styled runs into characters, finds where lines end, and groups each line into pieces that
 * can be drawn in one go. Builder's constructor makes the items, BreakLines turns them into index
 * ranges, and MakeLine turns each range into placed pieces. Alignment follows as a second pass,
 * because it needs the width of the widest line. Measuring and drawing group characters in the
 * same way, so a line that was found to fit also fits when drawn.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/ui/utf8.h"

namespace engine::ui {

namespace {

// One character with what draws it.
struct Item {
    char32_t codePoint;
    std::string utf8;
    int run;
    int face;
};

// Serves a single Build call, since ranges_ is only ever added to. It keeps references to its
// arguments, which must outlive it.
class Builder {
  public:
    Builder(const std::vector<TextRun>& runs, TextRasterizer& rasterizer,
            const TextLayout::Options& options)
        : runs_(runs),
          rasterizer_(rasterizer),
          options_(options),
          size_(std::max(1, options.pixelSize)) {
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const std::string& text = runs[r].text;
            for (std::size_t pos = 0; pos < text.size();) {
                std::size_t start = pos;
                char32_t cp = DecodeUtf8(text, pos);
                // A newline needs no face: it ends a range and never becomes part of a piece.
                int face = cp == '\n' ? 0 : rasterizer.FaceFor(options.family, runs[r].bold, cp);
                items_.push_back({cp, text.substr(start, pos - start), static_cast<int>(r), face});
            }
        }
    }

    TextLayout Build() {
        TextLayout out;
        bool bold = !runs_.empty() && runs_.front().bold;
        // Line metrics come from the face of an 'A' in the first run's style, and hold for the
        // whole block. They are set before the empty check, so a text without characters still has
        // them, with no lines and no size.
        out.metrics = rasterizer_.Metrics(rasterizer_.FaceFor(options_.family, bold, 'A'), size_);
        if (items_.empty()) return out;
        BreakLines();
        int lineStep = out.metrics.lineSkip + options_.lineSpacing;
        for (std::size_t i = 0; i < ranges_.size(); ++i) {
            TextLayout::Line line = MakeLine(ranges_[i].first, ranges_[i].second);
            // With ascent 15, line skip 20 and 2 extra pixels, the baselines are 15, 37 and 59.
            line.baseline = out.metrics.ascent + static_cast<int>(i) * lineStep;
            out.width = std::max(out.width, line.width);
            out.lines.push_back(std::move(line));
        }
        if (!out.lines.empty()) {
            // Line spacing counts only between lines: two lines of height 19 with a step of 22
            // make 41.
            out.height = out.metrics.height() + static_cast<int>(out.lines.size() - 1) * lineStep;
        }
        for (TextLayout::Line& line : out.lines) {
            int shift = 0;
            if (options_.alignment == HorizontalAlignment::Center)
                shift = (out.width - line.width) / 2;
            if (options_.alignment == HorizontalAlignment::Right) shift = out.width - line.width;
            // Piece positions start out relative to their own line. In a block 100 wide, a centred
            // line of 61 moves by 19.
            for (TextLayout::Piece& p : line.pieces) p.x += shift;
        }
        return out;
    }

  private:
    static bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

    // Width of items [begin, end), measured piece by piece as they will be drawn.
    int Measure(std::size_t begin, std::size_t end) {
        int width = 0;
        std::size_t i = begin;
        while (i < end) {
            std::size_t j = i;
            std::string text;
            // A piece ends where the run or the face changes, exactly as in MakeLine. The text is
            // measured as a whole, because character widths need not add up to the width of the
            // piece.
            while (j < end && items_[j].run == items_[i].run && items_[j].face == items_[i].face) {
                text += items_[j].utf8;
                ++j;
            }
            width += rasterizer_.MeasureWidth(items_[i].face, size_, text);
            i = j;
        }
        return width;
    }

    // Returns begin when there is nothing but spaces, which BreakLines uses to see whether a line
    // has any content yet.
    std::size_t TrimEnd(std::size_t begin, std::size_t end) const {
        while (end > begin && IsSpace(items_[end - 1].codePoint)) --end;
        return end;
    }

    bool Fits(std::size_t begin, std::size_t end) {
        // Spaces at the end are left out, so they cannot push a word to the next line.
        return options_.wrapWidth <= 0 || Measure(begin, TrimEnd(begin, end)) <= options_.wrapWidth;
    }

    // Fills ranges_ with half-open item ranges, one per line. At 10 pixels a character and a wrap
    // width of 50, "aaa bbb" would need 70: the first range is [0, 4), whose space MakeLine trims,
    // and the second is [4, 7).
    void BreakLines() {
        std::size_t lineStart = 0;
        std::size_t i = 0;
        const std::size_t n = items_.size();
        while (i < n) {
            char32_t c = items_[i].codePoint;
            if (c == '\n') {
                ranges_.emplace_back(lineStart, i);
                // Steps over the newline, so it belongs to neither line. Two in a row leave an
                // empty range, which still takes up a line.
                lineStart = ++i;
                continue;
            }
            if (IsSpace(c)) {
                ++i;
                continue;
            }
            std::size_t wordEnd = i;
            while (wordEnd < n && items_[wordEnd].codePoint != '\n' &&
                   !IsSpace(items_[wordEnd].codePoint))
                ++wordEnd;
            if (!Fits(lineStart, wordEnd)) {
                // The word goes to a new line, unless it already starts one.
                if (TrimEnd(lineStart, i) > lineStart) {
                    // Not reached when only spaces precede the word; those stay in front of it
                    // instead of forming a blank line.
                    ranges_.emplace_back(lineStart, i);
                    lineStart = i;
                }
                // Too wide even alone: cut it between characters, at least one per line (a
                // last character wider than the line stays and overflows).
                while (wordEnd - lineStart > 1 && !Fits(lineStart, wordEnd)) {
                    // Starts at one character, so the loop moves on even if that one is too wide.
                    // At 10 pixels each and a width of 30, eight characters give two lines of
                    // three; the last two stay open, and the next word may join them.
                    std::size_t cut = lineStart + 1;
                    while (cut < wordEnd && Fits(lineStart, cut + 1)) ++cut;
                    ranges_.emplace_back(lineStart, cut);
                    lineStart = cut;
                }
            }
            i = wordEnd;
        }
        // Closes the last line. After a final newline this range is empty, so the text ends with
        // an empty line.
        ranges_.emplace_back(lineStart, n);
    }

    TextLayout::Line MakeLine(std::size_t begin, std::size_t end) {
        TextLayout::Line line;
        // Trailing spaces are dropped here from both the pieces and the width.
        std::size_t drawnEnd = TrimEnd(begin, end);
        int x = 0;
        std::size_t i = begin;
        // An empty range gives a line with no pieces and width 0.
        while (i < drawnEnd) {
            std::size_t j = i;
            TextLayout::Piece piece;
            piece.face = items_[i].face;
            piece.color = runs_[items_[i].run].color;
            while (j < drawnEnd && items_[j].run == items_[i].run &&
                   items_[j].face == items_[i].face) {
                piece.text += items_[j].utf8;
                ++j;
            }
            piece.x = x;
            piece.width = rasterizer_.MeasureWidth(piece.face, size_, piece.text);
            // Pieces are placed end to end, so the final x is the width of the line.
            x += piece.width;
            line.pieces.push_back(std::move(piece));
            i = j;
        }
        line.width = x;
        return line;
    }

    const std::vector<TextRun>& runs_;
    TextRasterizer& rasterizer_;
    const TextLayout::Options& options_;
    int size_;
    std::vector<Item> items_;
    std::vector<std::pair<std::size_t, std::size_t>> ranges_;
};

}  // namespace

// The Builder is gone when this returns; the layout holds its own copies of texts and colours and
// does not depend on the runs.
TextLayout TextLayout::Build(const std::vector<TextRun>& runs, TextRasterizer& rasterizer,
                             const Options& options) {
    return Builder(runs, rasterizer, options).Build();
}

}  // namespace engine::ui
