#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/navigation/nav_path.h"
#include "engine/physics/collision_shape.h"

class dtNavMesh;
class dtNavMeshQuery;

/// The part of a flat floor that a walker of some radius can stand on, and the paths across it.
class WalkableMesh {
public:
    /// Bakes the rectangle under `floor`, leaving out the obstacles' footprints.
    WalkableMesh(const Bounds& floor, std::span<const CollisionShape> obstacles,
                 float walkerRadius);
    /// A mesh baked before, as `BakeNavMesh` gives it.
    WalkableMesh(std::span<const unsigned char> baked, float walkerRadius);
    ~WalkableMesh();

    NavPath FindPath(Vec3 from, Vec3 to) const;
    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;

private:
    struct Spot;
    std::optional<Spot> Snap(Vec3 point, float maxDistance) const;

    /// Both are empty when nothing is walkable.
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    float walkerRadius;
};
