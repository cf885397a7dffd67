#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collision_shape.h"

class dtNavMesh;

/// Side of the squares the floor is sampled in. Baking time grows with its inverse square; at more
/// than half a walker's radius, gaps that a walker fits through start to close.
inline constexpr float kNavCellSize = 0.25F;

/// The mesh as Detour stores it; empty when no room is left to walk in.
std::vector<unsigned char> BakeNavMesh(const Bounds& floor,
                                       std::span<const CollisionShape> obstacles,
                                       float walkerRadius);
/// The mesh of what `BakeNavMesh` gave; nothing for an empty or damaged one.
std::unique_ptr<dtNavMesh> OpenNavMesh(std::span<const unsigned char> baked);
