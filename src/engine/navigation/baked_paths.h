#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "engine/physics/collision_shape.h"

/// Navigation meshes kept between runs, so that a map's floor is baked once for each layout and
/// not at every load. A mesh is found again by all that went into it: the floor, the obstacles,
/// the walkers' radius and the program that baked it, so a changed map or baker bakes anew. There
/// is one file for each layout, which the last program to bake it wrote.
namespace BakedPaths {

/// The cache folder's `paths` (see `CacheFolder`), unless set; an empty folder keeps nothing, and
/// so does one that cannot be written.
void SetFolder(std::filesystem::path folder);

/// What `BakeNavMesh` gives for these, from the folder when it was baked before.
std::vector<unsigned char> Get(const Bounds& floor, std::span<const CollisionShape> obstacles,
                               float walkerRadius);

}  // namespace BakedPaths
