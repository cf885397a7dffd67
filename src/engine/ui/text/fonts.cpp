/*
 * Finds, measures and draws characters through FreeType. One shared library object opens a font
 * file when a function first needs it and keeps it open. `Find` settles which font holds a
 * character and returns a `Glyph`, which `Render` later turns into pixels at a chosen size; emoji
 * skip that path and come as ready-made colour bitmaps from their own font.
 */
#include "engine/ui/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

namespace {

// Indexes `kFontFiles` and is stored in `Glyph::font`, so the order here and in that table must
// match.
enum Font : uint8_t { kHeavy, kPlain, kHeavyFallback, kPlainFallback, kEmoji, kFontCount };

constexpr std::array<const char*, kFontCount> kFontFiles = {
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf",
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Medium.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
};

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

class Library {
public:
    Library() { FT_Init_FreeType(&handle); }
    // Closing the library also frees the faces opened from it, so they need no release of their
    // own.
    ~Library() { FT_Done_FreeType(handle); }

    FT_Face Face(int font) {
        if (!faces[font] && FT_New_Face(handle, kFontFiles[font], 0, &faces[font]) != 0) {
            throw std::runtime_error(std::string("missing font ") + kFontFiles[font]);
        }
        return faces[font];
    }

    FT_Library handle = nullptr;

private:
    std::array<FT_Face, kFontCount> faces{};
};

Library& TheLibrary() {
    static Library library;
    return library;
}

Glyph LookUp(uint8_t font, char32_t character) {
    const FT_Face face = TheLibrary().Face(font);
    const FT_UInt index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    // Unscaled values are in font units, which makes the result independent of the size `Render`
    // last set on the face: 600 of 1000 units give 0.6 ems.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return {font, uint16_t(index), float(advance) / face->units_per_EM};
}

float MeasureCapHeight(uint8_t font) {
    const FT_Face face = TheLibrary().Face(font);
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    return float(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

void Fatten(FT_Glyph& glyph, float outline) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(TheLibrary().handle, &stroker);
    // The radius counts in the outline's own 64ths of a pixel despite its type, so a rim of 1.5
    // pixels is passed as 96.
    FT_Stroker_Set(stroker, FT_Fixed(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph and frees the old one, which is why the caller's pointer comes in by
    // reference.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

Bitmap CopyPixels(const FT_Bitmap& source) {
    Bitmap result(int(source.width), int(source.rows));
    const bool isColor = source.pixel_mode == FT_PIXEL_MODE_BGRA;
    for (int y = 0; y < result.height; y++) {
        for (int x = 0; x < result.width; x++) {
            // Rows are `pitch` bytes apart, which can be more than the width. Colour arrives as
            // blue, green, red, alpha with alpha multiplied in; grey coverage is copied to all
            // four channels, so that 128 means half-covered white in the same form.
            const uint8_t* p = source.buffer + y * source.pitch + x * (isColor ? 4 : 1);
            result.At(x, y) = isColor ? Bitmap::Pixel{p[2], p[1], p[0], p[3]}
                                      : Bitmap::Pixel{p[0], p[0], p[0], p[0]};
        }
    }
    return result;
}

}  // namespace

namespace Fonts {

Glyph Find(Typeface face, char32_t character) {
    static std::array<std::unordered_map<char32_t, Glyph>, 2> known;
    const bool isHeavy = face == Typeface::Heavy;
    const auto [entry, isNew] = known[isHeavy].try_emplace(character);
    if (isNew) {
        entry->second = LookUp(isHeavy ? kHeavy : kPlain, character);
        // Index 0 is a font's "missing" shape. If the fallback lacks the character too, its own
        // box is what gets cached.
        if (entry->second.index == 0) {
            entry->second = LookUp(isHeavy ? kHeavyFallback : kPlainFallback, character);
        }
    }
    return entry->second;
}

float CapHeight(Typeface face) {
    static const float heavy = MeasureCapHeight(kHeavy);
    static const float plain = MeasureCapHeight(kPlain);
    return face == Typeface::Heavy ? heavy : plain;
}

bool HasEmoji(char32_t character) {
    return FT_Get_Char_Index(TheLibrary().Face(kEmoji), character) != 0;
}

bool IsEmoji(char32_t character) {
    // The emoji font also holds digits and signs such as the copyright mark, which are letters.
    constexpr char32_t firstPictograph = 0x231A;
    return character >= firstPictograph && HasEmoji(character);
}

GlyphBitmap Render(Glyph glyph, float pixelSize, float outline) {
    const FT_Face face = TheLibrary().Face(glyph.font);
    // Zero resolution means 72 dots per inch, where a point is a pixel, so 32 pixels are passed as
    // 2048. The size stays on the shared face, so it must be set on each call.
    FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelSize * kSubpixels), 0, 0);
    FT_Glyph shape = nullptr;
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) {
        Fatten(shape, outline);
    }
    GlyphBitmap result;
    // On success `shape` is replaced by a bitmap glyph, which makes the cast valid. On failure it
    // is still the outline; `FT_Done_Glyph` frees either.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(shape);
        result = {CopyPixels(rendered->bitmap), rendered->left, rendered->top};
    }
    FT_Done_Glyph(shape);
    return result;
}

Bitmap RenderEmoji(char32_t character) {
    const FT_Face face = TheLibrary().Face(kEmoji);
    // The emoji font holds bitmaps of fixed size, so a stored size is selected instead of a
    // requested one; callers resize the copy.
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Char(face, character, FT_LOAD_COLOR) != 0) {
        return {};
    }
    return CopyPixels(face->glyph->bitmap);
}

}  // namespace Fonts
