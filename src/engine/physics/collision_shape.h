#pragma once

#include "engine/core/math.h"

/// A box along the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds Around(Vec3 center, Vec3 extents) { return {center - extents, center + extents}; }

    Vec3 Center() const { return (min + max) * 0.5F; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    /// The point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    Bounds Including(const Bounds& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
};

/// A convex volume in world space: everything within `radius` of a box. A sphere has no box, a
/// capsule's box is a line, and a plain box has no radius, so one set of routines serves them all.
struct CollisionShape {
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfExtents{0};
    float radius = 0;

    static CollisionShape Sphere(Vec3 center, float radius);
    static CollisionShape Box(Vec3 center, Vec3 halfExtents, Quat rotation = {1, 0, 0, 0}) {
        return {.center = center, .rotation = rotation, .halfExtents = glm::abs(halfExtents)};
    }
    /// Upright unless rotated. The height includes both caps.
    static CollisionShape Capsule(Vec3 center, float radius, float height,
                                  Quat rotation = {1, 0, 0, 0});

    Bounds GetBounds() const;
    /// The point itself when it lies inside. Here, for the narrow phase's inner loops.
    Vec3 ClosestPoint(Vec3 point) const {
        const Vec3 local = glm::conjugate(rotation) * (point - center);
        const Vec3 onBox = glm::clamp(local, -halfExtents, halfExtents);
        const float gap = glm::distance(local, onBox);
        if (gap <= radius) {
            return point;
        }
        return center + rotation * (onBox + (local - onBox) * (radius / gap));
    }
    CollisionShape MovedBy(Vec3 offset) const {
        return {center + offset, rotation, halfExtents, radius};
    }

    bool operator==(const CollisionShape&) const = default;

    /// The unit quaternion itself, not merely a rotation that turns nothing.
    bool IsUnturned() const {
        return rotation.w == 1 && rotation.x == 0 && rotation.y == 0 && rotation.z == 0;
    }
};
