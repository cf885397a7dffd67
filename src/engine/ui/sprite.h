#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/core/color.h"
#include "engine/ui/area.h"

class Node;
namespace gl {
class Texture;
}

/// A picture, which content names by a short text:
///
///     🎁                               an emoji
///     Coin                             a name from theme/sprites.yaml
///     icons/chest_1                    an SVG file
///     portrait models/characters/pip   a template's upper part, seen from the front
///     model models/props/cart          the whole of a template
///     thumbnail maps/sugar_meadow      a map from above
///
/// One text always gives the same sprite, and is its `assetName`. Its pixels are made when it is
/// first drawn.
class Sprite : public Asset {
public:
    /// Throws a `ContentError` for a text that names no picture.
    static Ref<Sprite> FromText(const Node& text);
    /// For code and label tags: missing when the text names no picture.
    static Ref<Sprite> Find(std::string_view text);
    /// Lets the game give names that theme/sprites.yaml lacks a picture by a rule of its own:
    /// `rule` turns a name into the text of its picture, or into nothing for a name it does not
    /// know. The file's names come first.
    static void NameBy(std::function<std::string(std::string_view name)> rule);

    /// Where a sprite's pixels are. Valid for the frame being drawn.
    struct View {
        const gl::Texture* texture = nullptr;
        Area uv;
        /// Width over height of the picture proper.
        float aspect = 1;
        /// How far `uv` reaches beyond the picture proper, as a share of its size.
        Vec2 overhang{0};
    };

    /// For the engine: the picture with a longer side of about `pixels`, and a rim of `outline`
    /// pixels. Needs an open display.
    virtual View Rasterize(float pixels, float outline, Color outlineColor) = 0;

    /// For the game, while the player waits anyway: makes the pixels of this picture as a screen
    /// at rest shows it `size` canvas units long, with a rim of `outline` units in the theme's ink
    /// as an image's border draws it, so that the screen that first shows it does not wait for
    /// them, with the programs that draw it. Does nothing without an open display. The frame
    /// after must be drawn whole (see `Ui::Rehearse`).
    void Prepare(float size, float outline = 0);
};
