#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/area.h"

struct UiMesh;

/// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
    Color color;
    /// Whether it stops touches, which then go to the nearest handler on it or above it.
    bool raycastTarget = true;
    FIELDS(color, raycastTarget)

    /// Fades the tint, which multiplies all that is drawn and leaves `color` as it is.
    virtual void CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha,
                                bool useRGB = true);
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale);
    Color Tint() const { return tint; }

    /// Fills an empty mesh, in the object's own space. Only called for a frame that is drawn.
    virtual void BuildMesh(UiMesh& mesh, const Area& area) = 0;

private:
    Color tint;
    int fade = 0;
};

/// The screens' background: a radial gradient with slowly turning rays.
class Backdrop : public Graphic {
public:
    Color center;
    Color middle;
    Color edge;
    /// Where the rays meet, as fractions of the rectangle.
    Vec2 focus{0.5F};
    /// How much lighter every other ray is, 0 to 1.
    float rays = 0.06F;
    float degreesPerSecond = 1.5F;
    FIELDS_WITH_BASE(Graphic, center, middle, edge, focus, rays, degreesPerSecond)

    void BuildMesh(UiMesh& mesh, const Area& area) override;
};
