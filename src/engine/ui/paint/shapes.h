#pragma once

#include "engine/ui/paint/ui_mesh.h"

/// The trim of a rounded box. Lengths are in canvas units.
struct BoxStyle {
    /// Cut to half the shorter side, so a large radius gives a pill or a disc.
    float radius = 0;
    float border = 0;
    Color borderColor;
    /// A light edge along the top, and a dark one along the bottom.
    float light = 0;
    float lip = 0;
    /// How far the drop shadow reaches below the box.
    float shadow = 0;
    bool hollow = false;
};

/// A radial gradient, striped with rays.
struct Sunburst {
    Color center;
    Color middle;
    Color edge;
    /// As fractions of the rectangle.
    Vec2 focus{0.5F};
    /// How much lighter every other ray is, 0 to 1.
    float contrast = 0;
    float degrees = 0;
};

/// Each of these fills an empty mesh, and needs an open display.
namespace Shapes {

void AddBox(UiMesh& mesh, const Area& area, const BoxStyle& style, Color top, Color bottom);
void AddSunburst(UiMesh& mesh, const Area& area, const Sunburst& sunburst);

/// A colour as one number, for the key of a picture made with it.
int64_t KeyOf(Color color);

}  // namespace Shapes
