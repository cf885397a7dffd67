#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/render/drawable.h"

class Model;

/// How the floor of a map and the land around it look.
class LandscapeStyle : public Asset {
public:
    /// The floor is a chequerboard of these two.
    Color light;
    Color dark;
    /// The land or water beyond the floor, and a rim between the two.
    Color beyond;
    Color shore = kClear;
    /// Small things painted on the floor, and the share of tiles that get one.
    std::vector<Ref<Model>> marks;
    float markShare = 0.08F;
    /// What stands around the floor, and the share of places that get one. A model listed twice
    /// is twice as common.
    std::vector<Ref<Model>> scenery;
    float sceneryShare = 0.7F;
    FIELDS(light, dark, beyond, shore, marks, markShare, scenery, sceneryShare)
};

/// A map's floor, centred on its object, and the scenery around it. None of it is an object, so it
/// costs nothing while nothing is drawn, and it looks the same every time.
class Landscape : public Drawable {
public:
    Ref<LandscapeStyle> style;
    /// Width and depth, in units.
    Vec2 size{20};
    float tile = 2;
    FIELDS_WITH_BASE(Drawable, style, size, tile)

    void Draw(DrawList& list) const override;
    void Validate() const override;

private:
    void DrawTiles(DrawList& list) const;
    void DrawShore(DrawList& list) const;
    void DrawScenery(DrawList& list) const;
};
