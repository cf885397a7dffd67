#pragma once

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/text/text_style.h"

struct PlacedLetter {
    Letter letter;
    Glyph glyph;
    /// The pen on the baseline, from the box's bottom left corner.
    Vec2 position{0};
    float size = 0;
};

/// A text fitted into a box: wrapped at spaces, then shrunk, and cut only as a last resort.
struct TextLayout {
    /// Side of an inline picture, in ems.
    static constexpr float kSpriteSize = 1.1F;

    std::vector<PlacedLetter> letters;
    std::vector<std::string> sprites;
    float fontSize = 0;
    int lineCount = 0;
    /// The room that the text takes.
    Vec2 extent{0};
    bool isCut = false;

    /// A side of `box` that is 0 sets no limit; the text is then aligned around that line.
    static TextLayout Build(std::string_view text, const TextStyle& style, Vec2 box);

    /// The link under a point of the box, or -1.
    int LinkAt(Vec2 point) const;
};
