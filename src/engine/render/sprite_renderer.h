#pragma once

#include "engine/render/drawable.h"

/// A picture in the world, centred on its object.
class SpriteRenderer : public Drawable {
public:
    OptionalRef<Sprite> sprite;
    Color color;
    /// In units, before the object's scale.
    Vec2 size{1};
    /// Otherwise it lies in the object's xy plane.
    bool faceCamera = true;
    FIELDS_WITH_BASE(Drawable, sprite, color, size, faceCamera)

    void Draw(DrawList& list) const override;
};
