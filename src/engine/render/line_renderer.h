#pragma once

#include <vector>

#include "engine/render/drawable.h"

/// A ribbon through points, turned to the camera. Width and colour blend from start to end.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points{Vec3(0), Vec3(0)};
    /// Otherwise the points move with the object.
    bool worldSpace = true;
    float startWidth = 0.2F;
    float endWidth = 0.2F;
    Color startColor;
    Color endColor;
    /// A rim on both sides, in this colour.
    Color border = kClear;
    /// How far the line crackles sideways, like lightning.
    float jitter = 0;
    FIELDS_WITH_BASE(Drawable, points, worldSpace, startWidth, endWidth, startColor, endColor,
                     border, jitter)

    void Draw(DrawList& list) const override;
};
