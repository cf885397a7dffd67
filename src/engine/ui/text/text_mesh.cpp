#include "engine/ui/text/text_mesh.h"

#include <algorithm>

#include "engine/ui/paint/atlas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/theme.h"

namespace {

/// The shadow drops by this share of the outline's width.
constexpr float kShadowDrop = 0.8F;
/// Inline pictures get a thinner outline than letters, because they have finer shapes.
constexpr float kSpriteOutline = 0.7F;

/// Small text needs a relatively wider outline than a headline, in canvas units.
float OutlineWidth(float fontSize) {
    return 1.8F + fontSize * 0.05F;
}

/// Smears an outline downwards, which makes it its own drop shadow at no extra drawing cost.
Bitmap WithShadow(const Bitmap& outline, int drop) {
    Bitmap result(outline.width, outline.height + drop);
    for (int y = 0; y < outline.height; y++) {
        for (int x = 0; x < outline.width; x++) {
            for (int below = y; below <= y + drop; below++) {
                if (outline.At(x, y).a > result.At(x, below).a) {
                    result.At(x, below) = outline.At(x, y);
                }
            }
        }
    }
    return result;
}

/// The region's offset leads from the pen to its top left corner.
const Atlas::Region& LetterRegion(Glyph glyph, float pixelSize, float outline) {
    const int sizeQuarters = RoundToInt(pixelSize * 4);
    const int outlineQuarters = RoundToInt(outline * 4);
    const Atlas::Key key{Atlas::Kind::Letter,
                         {sizeQuarters, glyph.index, outlineQuarters, glyph.font}};
    if (const Atlas::Region* known = Atlas::Shared().Find(key)) {
        return *known;
    }
    const GlyphBitmap shape = Fonts::Render(glyph, sizeQuarters / 4.0F, outlineQuarters / 4.0F);
    return Atlas::Shared().Add(key, WithShadow(shape.bitmap, RoundToInt(outline * kShadowDrop)),
                               {shape.left - Atlas::kMargin, shape.top + Atlas::kMargin});
}

void AddLetter(UiMesh& mesh, const PlacedLetter& placed, Vec2 origin, float outline, Color color) {
    const float scale = mesh.pixelScale;
    const Atlas::Region& region = LetterRegion(placed.glyph, placed.size * scale, outline * scale);
    if (region.size.x > 0) {
        const Vec2 corner =
            origin + placed.position + (region.offset - Vec2(0, region.size.y)) / scale;
        mesh.AddQuad({corner, corner + region.size / scale}, region.uv, color);
    }
}

void AddUnderline(UiMesh& mesh, const PlacedLetter& placed, const TextPaint& paint, Color color) {
    // The middle of a large hyphen is solid white, and already where the letters are.
    constexpr float kSolidSize = 64;
    const Vec2 solid = LetterRegion(Fonts::Find(Typeface::Heavy, '-'), kSolidSize, 0).uv.Center();
    const Vec2 pen = paint.origin + placed.position;
    const Area ems{{0, -0.2F}, {placed.glyph.advance, -0.13F}};
    mesh.AddQuad({pen + ems.min * placed.size, pen + ems.max * placed.size}, {solid, solid}, color);
}

void AddSprite(UiMesh& mesh, const PlacedLetter& placed, Sprite& sprite, const TextPaint& paint) {
    const float side = TextLayout::kSpriteSize * placed.size;
    const float outline = paint.isOutlined ? OutlineWidth(placed.size) * kSpriteOutline : 0;
    const Sprite::View view =
        sprite.Rasterize(side * mesh.pixelScale, outline * mesh.pixelScale, Theme::Ink());
    if (view.texture != mesh.texture) {
        return;
    }
    const Vec2 middle(side / 2, Fonts::CapHeight(paint.face) * placed.size / 2);
    const Vec2 size = Vec2(std::min(view.aspect, 1.0F), std::min(1 / view.aspect, 1.0F)) * side;
    mesh.AddQuad(
        Area::Around(paint.origin + placed.position + middle, size * (1.0F + 2.0F * view.overhang)),
        view.uv, kWhite.WithAlpha(paint.color.a));
}

}  // namespace

void AddText(UiMesh& mesh, const TextLayout& layout, const TextPaint& paint) {
    mesh.texture = &Atlas::Shared().Texture();
    // All outlines go first, or each would bite into the letter before it.
    const Color ink = Theme::Ink().WithAlpha(paint.color.a);
    for (const PlacedLetter& placed : layout.letters) {
        if (paint.isOutlined && placed.letter.sprite < 0) {
            AddLetter(mesh, placed, paint.origin, OutlineWidth(placed.size), ink);
        }
    }
    for (const PlacedLetter& placed : layout.letters) {
        const std::optional<Color>& tagged = placed.letter.color;
        const Color color = tagged ? *tagged * kWhite.WithAlpha(paint.color.a) : paint.color;
        if (placed.letter.sprite < 0) {
            AddLetter(mesh, placed, paint.origin, 0, color);
        } else if (const Ref<Sprite> sprite = Sprite::Find(layout.sprites[placed.letter.sprite])) {
            AddSprite(mesh, placed, *sprite, paint);
        }
        if (placed.letter.link >= 0) {
            AddUnderline(mesh, placed, paint, color);
        }
    }
}
