#pragma once

#include <cstdint>

#include "engine/ui/area.h"

class Node;

/// A place on a rectangle, in reading order.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions of the rectangle, from its bottom left corner.
inline Vec2 ToFraction(Align align) {
    const int column = int(align) % 3;
    const int row = int(align) / 3;
    return {float(column) * 0.5F, 1 - float(row) * 0.5F};
}

/// A point of a rectangle. Content writes a place (`TopLeft`) or fractions (`[0.25, 1]`).
struct Spot {
    Vec2 point{0.5F};
    /// As an anchor: the point of the child that lies here. For a place it is the child's same
    /// place, so `TopLeft` puts corner on corner; for fractions it is the child's centre.
    Vec2 side{0.5F};

    void Read(const Node& node);
};

/// A width and a height. Content writes one value or two, each `120` (units), `fill` or `50%` (of
/// the parent; in a row or column, of what the others leave) or `fit` (around text or a layout).
struct Extent {
    Vec2 units{0};
    Vec2 share{1};
    glm::bvec2 fits{false};

    void Read(const Node& node);
};

/// Room kept free on four sides. Content writes `16`, `[x, y]` or `[left, top, right, bottom]`.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Area Shrink(const Area& area) const {
        return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)};
    }
    void Read(const Node& node);
};
