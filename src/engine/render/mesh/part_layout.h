#pragma once

#include "engine/render/mesh/primitives.h"

/// One shape's triangles in the space of its part.
struct PlacedShape {
    Patch patch;
    Color color;
    Shape::Finish finish;
    bool ink;
    /// Set for a whole sphere, which hides whatever lies inside it.
    const Shape* sphere = nullptr;
    Mat4 toSphere{1};
};

/// Cuts up and places every shape of one part. `tolerance` is in the part's units.
std::vector<PlacedShape> LayOutPart(const Model& model, int part, float tolerance);
