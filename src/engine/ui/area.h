#pragma once

#include <optional>

#include "engine/core/math.h"

/// An upright rectangle, y up.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    static Area Around(Vec2 center, Vec2 size) {
        return {center - size / 2.f, center + size / 2.f};
    }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at the given fractions of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    Area Grown(float margin) const { return {min - margin, max + margin}; }
    Area Intersection(const Area& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool operator==(const Area&) const = default;
};

/// A map of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }

    /// The upright rectangle around the mapped one.
    Area Bounds(const Area& area) const {
        const Vec2 extent = glm::abs(x * area.Width()) + glm::abs(y * area.Height());
        return Area::Around(*this * area.Center(), extent);
    }

    /// The point that maps to the given one. There is none when an axis has been scaled to nothing.
    std::optional<Vec2> Unmap(Vec2 point) const {
        const float area = x.x * y.y - x.y * y.x;
        if (area == 0) {
            return std::nullopt;
        }
        const Vec2 d = point - origin;
        return Vec2(d.x * y.y - d.y * y.x, x.x * d.y - x.y * d.x) / area;
    }
};
