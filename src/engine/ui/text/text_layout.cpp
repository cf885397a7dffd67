/*
 * Arranges marked-up text in a box, shrinking, wrapping and finally cutting it to fit. `Build`
 * parses the text and hands it to a `Typesetter`, which measures letters once in ems and breaks
 * them into lines anew for each size it tries. When a size fits or the smallest is reached,
 * `Place` turns the lines into positions with y upwards. `LinkAt` reads those positions back to
 * find the link under a point.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace {

// From one baseline to the next, in ems.
constexpr float kLineHeight = 1.15F;
/// The height of a single line, in ems: capitals with a little air, leaving descenders to hang.
constexpr float kLineBody = 0.9F;
constexpr float kShrinkStep = 0.96F;
/// Heavy letters stand apart a little, so that their outlines do not clog.
constexpr float kHeavyTracking = 0.012F;
/// Lets a box that was sized from the text's own extent hold it in spite of rounding.
constexpr float kTolerance = 0.01F;
constexpr char32_t kEllipsis = 0x2026;

/// Letters [begin, end), without the space or break that ended the line. The width is in ems.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

// Holds the style by reference, so the style must outlive it. Widths in `lines` are in ems, but
// the breaks belong to the `size` at which they were made.
class Typesetter {
public:
    Typesetter(const Markup& markup, const TextStyle& style, Vec2 box) : style(style), box(box) {
        for (const Letter& letter : markup.letters) {
            letters.push_back(Measure(letter));
        }
        constexpr float unlimited = std::numeric_limits<float>::max();
        // A box side of 0 or less sets no limit.
        limit.x = box.x > 0 ? box.x + kTolerance : unlimited;
        limit.y = box.y > 0 ? box.y + kTolerance : unlimited;
    }

    TextLayout Fit() {
        const float smallest = std::min(style.minSize, style.size);
        size = style.size;
        BreakLines(/*splitWords=*/false);
        while (!Fits() && size > smallest) {
            // From 40 with a minimum of 37 the sizes are 40, 38.4 and 37: the last step would give
            // 36.86 and is held at the minimum.
            size = std::max(smallest, size * kShrinkStep);
            BreakLines(/*splitWords=*/false);
        }
        if (!Fits()) {
            // Words are split as a last resort, after shrinking has failed.
            BreakLines(/*splitWords=*/true);
        }
        return Place();
    }

private:
    PlacedLetter Measure(const Letter& letter) const {
        PlacedLetter placed{letter};
        if (letter.sprite >= 0) {
            placed.glyph.advance = TextLayout::kSpriteSize;
        } else if (letter.character != '\n') {
            placed.glyph = Fonts::Find(style.face, letter.character);
            placed.glyph.advance += style.face == Typeface::Heavy ? kHeavyTracking : 0;
        }
        return placed;
    }

    static float Advance(const PlacedLetter& placed) {
        return placed.glyph.advance * placed.letter.scale;
    }

    // Two lines at size 20 take (1.15 + 0.9) * 20 = 41. The count must be at least 1, as the
    // unsigned subtraction would wrap; `BreakLines` makes a line even for empty text, and `Place`
    // never removes the last.
    float HeightOf(size_t lineCount) const {
        return ((lineCount - 1) * kLineHeight + kLineBody) * size;
    }

    bool IsTooWide(float ems) const { return ems * size > limit.x; }

    /// A single line is never too tall: a box that low is a guide for its middle.
    bool IsTooTall(size_t lineCount) const {
        return lineCount > 1 && HeightOf(lineCount) > limit.y;
    }

    bool Fits() const {
        return !IsTooTall(lines.size()) &&
               std::ranges::none_of(lines, [&](const Line& line) { return IsTooWide(line.width); });
    }

    void BreakLines(bool splitWords) {
        lines.clear();
        for (size_t begin = 0; begin <= letters.size();) {
            const Line line = ReadLine(begin, splitWords);
            lines.push_back(line);
            // Skips the space or break that ended the line, but not the first letter of a split
            // word. At the end of the text it steps past the last index, which ends the loop; a
            // final break therefore still yields an empty line.
            begin = line.end + (line.end == letters.size() || IsGap(line.end) ? 1 : 0);
        }
    }

    bool IsGap(size_t i) const {
        return letters[i].letter.character == ' ' || letters[i].letter.character == '\n';
    }

    // With letters and spaces of 1 em and a limit of 4, "aa bb" overflows at its last letter and
    // returns "aa" with a width of 2, as remembered at the space. An overlong word runs on past
    // the limit unless `splitWords` is set, and its width then makes `Fits` fail.
    Line ReadLine(size_t begin, bool splitWords) const {
        Line line{begin, begin};
        std::optional<Line> atLastSpace;
        for (; line.end < letters.size() && letters[line.end].letter.character != '\n';
             line.end++) {
            if (IsGap(line.end)) {
                atLastSpace = line;
            }
            const float width = line.width + Advance(letters[line.end]);
            if (style.wrap && IsTooWide(width)) {
                if (atLastSpace) {
                    return *atLastSpace;
                }
                // A line takes at least one letter however narrow the box; otherwise `BreakLines`
                // would start again at the same place forever.
                if (splitWords && line.end > begin) {
                    return line;
                }
            }
            line.width = width;
        }
        return line;
    }

    TextLayout Place() {
        TextLayout layout;
        const size_t wanted = lines.size();
        while (IsTooTall(lines.size())) {
            lines.pop_back();
        }
        layout.fontSize = size;
        layout.lineCount = int(lines.size());
        layout.extent.y = HeightOf(lines.size());
        const float top = (box.y - layout.extent.y) * ToFraction(style.align).y + layout.extent.y;
        // Centres the capitals in the line's body. At size 20 with capitals of 0.7 ems the
        // baseline lies 16 below the top, leaving 2 above the 14 of the capitals and 2 below.
        const float firstBaseline = top - (kLineBody + Fonts::CapHeight(style.face)) / 2 * size;
        for (size_t i = 0; i < lines.size(); i++) {
            const bool hidesMore = i + 1 == lines.size() && wanted > lines.size();
            PlaceLine(lines[i], hidesMore, firstBaseline - i * kLineHeight * size, layout);
        }
        return layout;
    }

    void PlaceLine(Line line, bool hidesMore, float baseline, TextLayout& layout) const {
        std::vector<PlacedLetter> row(letters.begin() + line.begin, letters.begin() + line.end);
        // The ellipsis marks both lines that were dropped below this one and a line that is itself
        // too wide, as happens without wrapping.
        if (hidesMore || IsTooWide(line.width)) {
            EndWithEllipsis(row, line.width);
            layout.isCut = true;
        }
        layout.extent.x = std::max(layout.extent.x, line.width * size);
        float x = (box.x - line.width * size) * ToFraction(style.align).x;
        for (PlacedLetter& placed : row) {
            placed.position = {x, baseline};
            placed.size = size * placed.letter.scale;
            x += Advance(placed) * size;
            layout.letters.push_back(placed);
        }
    }

    void EndWithEllipsis(std::vector<PlacedLetter>& row, float& width) const {
        const PlacedLetter ellipsis = Measure({.character = kEllipsis});
        // The ellipsis is counted first, then letters go from the end until the sum fits. With a
        // limit of 5, a width of 4.8 and an ellipsis of 0.9 make 5.7; dropping two letters of 0.6
        // gives 4.5. In a very narrow box the ellipsis stands alone.
        width += Advance(ellipsis);
        while (!row.empty() && IsTooWide(width)) {
            width -= Advance(row.back());
            row.pop_back();
        }
        row.push_back(ellipsis);
    }

    const TextStyle& style;
    const Vec2 box;
    Vec2 limit{0};
    std::vector<PlacedLetter> letters;
    std::vector<Line> lines;
    float size = 0;
};

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const TextStyle& style, Vec2 box) {
    Markup markup = Markup::Parse(text, style.rich);
    TextLayout layout = Typesetter(markup, style, box).Fit();
    // The typesetter has copied the letters, whose sprite indices refer to this list, so the names
    // can be moved without upsetting them.
    layout.sprites = std::move(markup.sprites);
    return layout;
}

int TextLayout::LinkAt(Vec2 point) const {
    constexpr float belowBaseline = 0.25F;
    for (const PlacedLetter& placed : letters) {
        // Dividing by the placed size includes the letter's own scale, so the unscaled advance is
        // the right bound. At size 20 a letter is hit from 5 below its baseline to 18 above, one
        // line height in all.
        const Vec2 ems = (point - placed.position) / placed.size;
        const bool isOver = ems.x >= 0 && ems.x <= placed.glyph.advance &&
                            ems.y >= -belowBaseline && ems.y <= kLineHeight - belowBaseline;
        if (isOver && placed.letter.link >= 0) {
            return placed.letter.link;
        }
    }
    return -1;
}
