/*
 * Turns a short text into a picture and keeps that picture's pixels in a shared atlas. `FromText`
 * looks in its cache first, then translates the name through the theme's data or the game's rule,
 * and `MakeSprite` picks an emoji, an SVG file or a rendered sprite. Pixels come later:
 * `Rasterize` paints on the first request for a size and rim, and finds them in the atlas
 * afterwards.
 */
#include "engine/ui/sprite.h"

#include <cmath>
#include <map>

#include "engine/content/content.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/shapes.h"
#include "engine/ui/rendered_sprite.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui.h"

namespace {

/// A picture that lives in the atlas, at each size it is shown in.
class AtlasSprite : public Sprite {
public:
    View Rasterize(float pixels, float outline, Color outlineColor) override {
        const int size = SizeStep(pixels);
        // The rim is scaled to the painted size and counted in half pixels, so that close widths
        // share an entry: 100 pixels with a rim of 3 paint at 101, and 6.06 rounds to 6 halves.
        // Without a rim the key's colour is 0, whatever ink was passed.
        const int rimHalves = int(std::round(outline * size / pixels * 2));
        const Atlas::Key key{Atlas::Kind::Picture,
                             {Id(), size, rimHalves, rimHalves ? Shapes::KeyOf(outlineColor) : 0}};
        Atlas& atlas = Atlas::Shared();
        const Atlas::Region* region = atlas.Find(key);
        if (region == nullptr) {
            const Bitmap bitmap = Paint(size);
            region = &atlas.Add(
                key, rimHalves ? bitmap.Outlined(rimHalves / 2.0F, outlineColor) : bitmap,
                Vec2(bitmap.width, bitmap.height));
        }
        // An empty picture yields a view without a texture, which `Prepare` checks for; it also
        // keeps the divisions below from meeting a zero size.
        if (region->size.x == 0) {
            return {};
        }
        // Here `offset` holds the size without the rim. A picture of 100 x 50 in a region of 106 x
        // 56 has an aspect of 2 and an overhang of 0.03 by 0.06.
        const Vec2 proper = region->offset;
        return {&atlas.Texture(), region->uv, proper.x / proper.y,
                (region->size - proper) / 2.0F / proper};
    }

protected:
    explicit AtlasSprite(float largest) : largest(largest) {}

    /// The picture with a longer side of `size` pixels.
    virtual Bitmap Paint(int size) const = 0;

private:
    /// Sizes come in steps of an eighth, so that a growing picture does not flood the atlas.
    int SizeStep(float pixels) const {
        constexpr float kStepsPerDoubling = 6;
        // Rounds up, so that a picture is shrunk rather than stretched until `largest` caps it:
        // 100 pixels become step 40, which is 101.
        const float steps = std::ceil(std::log2(std::max(pixels, 8.0F)) * kStepsPerDoubling);
        return int(std::min(std::exp2(steps / kStepsPerDoubling), largest));
    }

    float largest;
};

class EmojiSprite : public AtlasSprite {
public:
    explicit EmojiSprite(char32_t character) : AtlasSprite(384), character(character) {}

private:
    Bitmap Paint(int size) const override {
        const Bitmap full = Fonts::RenderEmoji(character);
        // The width takes the full size, so 136 x 128 becomes 101 x 95 at size 101. An empty
        // bitmap has width 0, hence the lower bound on the divisor.
        return full.Resized(size, size * full.height / std::max(full.width, 1));
    }

    char32_t character;
};

class SvgSprite : public AtlasSprite {
public:
    explicit SvgSprite(std::filesystem::path file) : AtlasSprite(768), file(std::move(file)) {}

private:
    Bitmap Paint(int size) const override { return Bitmap::FromSvg(file, size); }

    std::filesystem::path file;
};

const Node& NamedSprites() {
    return Content::Data("theme/sprites");
}

// A static inside a function exists by its first use, even if that comes from another static's
// setup. It stays empty until `NameBy` fills it.
std::function<std::string(std::string_view)>& NamingRule() {
    static std::function<std::string(std::string_view)> rule;
    return rule;
}

/// The picture's own text for a name, as the file or the game's rule gives it.
Node SourceOf(const Node& text) {
    if (const Node& named = NamedSprites()[text.Text()]) {
        return named;
    }
    if (NamingRule()) {
        if (std::string picture = NamingRule()(text.Text()); !picture.empty()) {
            return text.WithText(std::move(picture));
        }
    }
    return text;
}

std::unique_ptr<Sprite> MakeSprite(const Node& node) {
    const std::string& text = node.Text();
    // The text becomes part of a path below, so an absolute path or one with ".." is turned down
    // before the file system is asked.
    if (text.empty() || text.starts_with('/') || text.find("..") != text.npos) {
        return nullptr;
    }
    std::string_view rest = text;
    const char32_t first = Utf8::Pop(rest);
    if (first > 0x7F) {
        constexpr std::string_view kAsEmoji = "\uFE0F";
        const bool isEmoji = Fonts::HasEmoji(first) && (rest.empty() || rest == kAsEmoji);
        return isEmoji ? std::make_unique<EmojiSprite>(first) : nullptr;
    }
    const std::filesystem::path file = Content::Root() / (text + ".svg");
    if (std::error_code unreadable; std::filesystem::exists(file, unreadable)) {
        return std::make_unique<SvgSprite>(file);
    }
    return MakeRenderedSprite(node);
}

}  // namespace

Ref<Sprite> Sprite::FromText(const Node& text) {
    static std::map<std::string, Ref<Sprite>> known;
    // An entry whose reference has become null is made anew. Keys are the texts asked for, so two
    // names for one picture give two sprites.
    if (const auto found = known.find(text.Text()); found != known.end() && found->second) {
        return found->second;
    }
    const Node source = SourceOf(text);
    std::unique_ptr<Sprite> sprite = MakeSprite(source);
    if (!sprite) {
        source.Fail("'" + source.Text() + "' is no single emoji, sprite name or SVG file");
    }
    sprite->assetName = text.Text();
    // The reference must be taken before `Keep` receives the pointer, since `sprite` is empty
    // after the move.
    const Ref<Sprite> made = known[text.Text()] = sprite.get();
    Content::Keep(std::move(sprite));
    return made;
}

void Sprite::Prepare(float size, float outline) {
    if (Display::Current() != nullptr) {
        const float scale = Canvas::ScaleFactor();
        if (const View view = Rasterize(size * scale, outline * scale, Theme::Ink());
            view.texture) {
            Ui::Rehearse(*view.texture);
        }
    }
}

void Sprite::NameBy(std::function<std::string(std::string_view name)> rule) {
    NamingRule() = std::move(rule);
}

// Failures are not cached, so asking again for an unknown text repeats the whole search and the
// exception.
Ref<Sprite> Sprite::Find(std::string_view text) {
    try {
        return FromText(NamedSprites().WithText(std::string(text)));
    } catch (const ContentError&) {
        return nullptr;
    }
}
