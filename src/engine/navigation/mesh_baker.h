#pragma once

#include <memory>
#include <span>

#include "engine/physics/collision_shape.h"

class dtNavMesh;

/// Side of the squares the floor is sampled in. Baking time grows with its inverse square; at more
/// than half a walker's radius, gaps that a walker fits through start to close.
inline constexpr float kNavCellSize = 0.25F;

/// Gives nothing when no room is left to walk in.
std::unique_ptr<dtNavMesh> BakeNavMesh(const Bounds& floor,
                                       std::span<const CollisionShape> obstacles,
                                       float walkerRadius);
