#pragma once

#include <cstdint>

#include "engine/ui/paint/bitmap.h"
#include "engine/ui/text/text_style.h"

/// One shape of one font. Measures are in ems.
struct Glyph {
    uint8_t font = 0;
    uint16_t index = 0;
    float advance = 0;
};

struct GlyphBitmap {
    Bitmap bitmap;
    /// From the pen position to the bitmap's top left corner, in pixels, y up.
    int left = 0;
    int top = 0;
};

/// The game's fonts, opened on first use. Measuring needs no graphics. Throws when a font's
/// package is not installed.
namespace Fonts {

/// The character's shape in the typeface, else in the fallback font, else the "missing" box.
Glyph Find(Typeface face, char32_t character);

/// Height of the capital letters, in ems.
float CapHeight(Typeface face);

/// Whether the character is to be shown as a colour picture rather than as a letter.
bool IsEmoji(char32_t character);

/// A white glyph `pixelSize` pixels to the em, fattened by `outline` pixels on every side.
GlyphBitmap Render(Glyph glyph, float pixelSize, float outline);

/// The colour picture of a character, 136 x 128; empty when there is none.
Bitmap RenderEmoji(char32_t character);

bool HasEmoji(char32_t character);

}  // namespace Fonts
