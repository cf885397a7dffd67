#pragma once

#include <optional>

#include "engine/physics/shape.h"

/// Exact tests between two shapes.
namespace NarrowPhase {

/// Where a moving shape meets an obstacle.
struct Impact {
    float distance = 0;
    /// On the obstacle.
    Vec3 point{0};
    /// Out of the obstacle.
    Vec3 normal{0};
};

/// Shapes that only touch count.
bool Touch(const Shape& a, const Shape& b);

/// Shapes that only touch, like neighbouring tiles, do not count.
bool Overlap(const Shape& a, const Shape& b);

/// The first contact of `moving` along a unit direction. A shape that touches the obstacle from
/// the start gives distance 0 and a normal against the direction.
std::optional<Impact> Sweep(const Shape& moving, Vec3 direction, float maxDistance,
                            const Shape& obstacle);

/// The shortest level move that takes an upright capsule out of the obstacle, or zero.
Vec3 LevelPushOut(const Shape& capsule, const Shape& obstacle);

}  // namespace NarrowPhase
