#pragma once

#include "engine/render/drawable.h"

/// A flat figure lying on the ground: a ring under a character, an aiming shape, a warning, a blob
/// shadow. It takes its heading from its object and its size from the object's x and z scale, and
/// its border keeps its width at any size.
class GroundShape : public Drawable {
public:
    enum class Kind {
        /// Around the object; the scale is its diameter.
        Disc,
        /// Around the object, with rounded corners.
        Square,
        /// These start at the object and reach forward by the z scale, as wide as the x scale.
        Strip,
        Arrow,
        /// The same, but the x scale is its opening in degrees.
        Sector,
    };

    Kind kind = Kind::Disc;
    /// Multiplied into the object's x and z scale.
    Vec2 size{1};
    /// A ring is a disc with a clear fill.
    Color fill = kWhite.WithAlpha(0.3F);
    Color border = kWhite;
    /// In world units.
    float borderWidth = 0.12F;
    /// Breaks a disc's border into this many dashes.
    int dashes = 0;
    /// Stays on the floor however high its object is.
    bool onFloor = true;
    FIELDS_WITH_BASE(Drawable, kind, size, fill, border, borderWidth, dashes, onFloor)

    void Draw(DrawList& list) const override;
};
