#pragma once

#include <optional>

#include "engine/physics/collision_shape.h"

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
bool Touch(const CollisionShape& a, const CollisionShape& b);

/// Shapes that only touch, like neighbouring tiles, do not count.
bool Overlap(const CollisionShape& a, const CollisionShape& b);

/// The first contact of `moving` along a unit direction. A shape that touches the obstacle from
/// the start gives distance 0 and a normal against the direction.
std::optional<Impact> Sweep(const CollisionShape& moving, Vec3 direction, float maxDistance,
                            const CollisionShape& obstacle);

/// The shortest level move that takes an upright capsule out of the obstacle, or zero.
Vec3 LevelPushOut(const CollisionShape& capsule, const CollisionShape& obstacle);

}  // namespace NarrowPhase
