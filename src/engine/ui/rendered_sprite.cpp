/*
 * Photographs templates, models and maps to serve as sprites. `MakeRenderedSprite` checks the text
 * and binds its subject into a `Shoot` function, but takes no picture yet. A `Rasterize` that
 * finds no large enough texture calls that function and uploads the result into a cache kept by
 * pixel size. The cache lasts as long as the graphics context.
 */
#include "engine/ui/rendered_sprite.h"

#include <bit>

#include "engine/content/builder.h"
#include "engine/content/files.h"
#include "engine/content/library.h"
#include "engine/render/gl.h"
#include "engine/render/landscape.h"
#include "engine/render/model.h"
#include "engine/render/photograph.h"

namespace {

constexpr unsigned kFewestPixels = 64;
constexpr unsigned kMostPixels = 1024;
/// Degrees down and around, as `View::Framing` takes them.
constexpr Vec2 kPortraitAngles{8, 162};
constexpr Vec2 kModelAngles{24, 155};
constexpr Vec2 kThumbnailAngles{58, 0};
constexpr float kThumbnailAspect = 1.5F;

/// A sprite that is a photograph, taken once for each size that it is shown in.
class RenderedSprite : public Sprite {
public:
    using Shoot = std::function<Picture(int longerSide)>;

    explicit RenderedSprite(Shoot shoot) : shoot(std::move(shoot)) {}

    /// Models bring their own outline, so none is added.
    View Rasterize(float pixels, float /*outline*/, Color /*outlineColor*/) override {
        // Textures belong to the context that made them, so a new one starts from an empty cache.
        if (context != gl::ContextId()) {
            textures.clear();
            context = gl::ContextId();
        }
        const auto asked = static_cast<unsigned>(std::max(CeilToInt(pixels), 1));
        // Powers of two keep the number of photographs low: 100 pixels ask for 128, 5 for 64 and
        // 2000 for 1024.
        const int side =
            static_cast<int>(std::bit_ceil(std::clamp(asked, kFewestPixels, kMostPixels)));
        // Any larger one still looks right, as it is mipmapped, and spares a hitch: so one
        // photograph, made before it is needed, serves every screen that shows it smaller.
        auto found = textures.lower_bound(side);
        if (found == textures.end()) {
            const Picture picture = shoot(side);
            found = textures.try_emplace(found, side, picture.size, gl::PixelFormat::Rgba,
                                         picture.bytes.data(), gl::Filter::Mipmapped);
        }
        const Vec2 size = found->second.Size();
        // Map nodes do not move, so this pointer outlasts later photographs, until the cache is
        // cleared.
        return {&found->second, {Vec2(0), Vec2(1)}, size.x / size.y};
    }

private:
    Shoot shoot;
    // Keyed by the longer side in pixels, so that `lower_bound` finds the smallest one that
    // suffices.
    std::map<int, gl::Texture> textures;
    int context = 0;
};

Picture ShootObject(const std::string& path, Vec2 angles, int side) {
    const PhotoSubject subject = [&](DrawList& list) {
        // A template wins over a model of the same path.
        if (ContentLibrary::HasTemplate(path)) {
            list.AddTree(*Content::Template(path));
        } else {
            list.AddModel(*Content::Load<Model>(path), Mat4(1));
        }
        // Cleared after the adding, to drop any shadows that it put in the list.
        list.shadows = {};
    };
    return Photograph(subject, FitView(subject, angles, {side, side}));
}

Picture ShootMap(const std::string& sceneName, int width) {
    // Must outlive the photograph, as the subject refers to its trees.
    const BuiltScene built = BuildScene(sceneName);
    const std::vector<World::Tree>& objects = built.trees;
    Vec2 size{40};
    for (const World::Tree& object : objects) {
        if (const Ref<Landscape> landscape = object->GetInChildren<Landscape>()) {
            size = landscape->size;
        }
    }
    const float tilt = std::sin(kThumbnailAngles.x * kDegreesToRadians);
    // Ground seen at a slant looks shorter: a map of 40 by 40 needs max(40 * 0.85, 40 / 1.5) + 3,
    // about 37 units.
    const float height = std::max(size.y * tilt, size.x / kThumbnailAspect) + 3;
    const glm::ivec2 pixels{width, RoundToInt(float(width) / kThumbnailAspect)};
    const PhotoSubject subject = [&](DrawList& list) {
        for (const World::Tree& object : objects) {
            if (object->IsActiveSelf()) {
                list.AddTree(*object);
            }
        }
    };
    return Photograph(subject, View::Framing(kUp / 2.0F, height, kThumbnailAngles, pixels));
}

}  // namespace

std::unique_ptr<Sprite> MakeRenderedSprite(const Node& text) {
    // Just the first space divides the text, so a path may contain more.
    const size_t space = text.Text().find(' ');
    const std::string kind = text.Text().substr(0, space);
    if (space == std::string::npos ||
        (kind != "portrait" && kind != "model" && kind != "thumbnail")) {
        // Text of another form is no error here: the caller gets null.
        return nullptr;
    }

    const std::string path = text.Text().substr(space + 1);
    if (kind == "thumbnail") {
        if (!ContentFiles::Has(path) || !ContentFiles::Get(path)["scene"]) {
            text.Fail("there is no map '" + path + "'");
        }
        const std::string scene = ContentFiles::Get(path)["scene"].Text();
        // The scene's name is captured by value, as the function outlives this call.
        return std::make_unique<RenderedSprite>(
            [scene](int side) { return ShootMap(scene, side); });
    }
    if (!ContentLibrary::HasTemplate(path) && !ContentLibrary::HasAsset(path)) {
        text.Fail("there is no template or model '" + path + "'");
    }
    const Vec2 angles = kind == "portrait" ? kPortraitAngles : kModelAngles;
    return std::make_unique<RenderedSprite>(
        [path, angles](int side) { return ShootObject(path, angles, side); });
}
