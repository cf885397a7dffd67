/*
 * Answers path queries through whichever NavMesh was enabled last, building its walkable floor on
 * first need. The build gathers running solid colliders and PathObstacle places, then gets the
 * baked data from BakedPaths. The result is kept, so colliders that change afterwards do not alter
 * it.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/content/register.h"
#include "engine/navigation/baked_paths.h"
#include "engine/navigation/walkable_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

REGISTER(NavMesh)
REGISTER(PathObstacle)

namespace {

/// Walkers pass under whatever begins higher than this.
constexpr float kWalkerHeight = 1.5F;

bool IsInTheWay(const Collider& collider) {
    if (!collider.IsRunning() || collider.IsTrigger() || !collider.blocksPaths) {
        return false;
    }
    const Bounds bounds = collider.WorldBounds();
    // Both tests are strict: a box that begins at y = 1.5 is passed under, and one whose top is at
    // y = 0 blocks nothing.
    return bounds.max.y > 0 && bounds.min.y < kWalkerHeight;
}

}  // namespace

NavMesh::NavMesh() = default;

NavMesh::~NavMesh() = default;

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) {
    return current ? current->Baked().FindPath(from, to) : NavPath();
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) {
    return current ? current->Baked().NearestPoint(point, maxDistance) : std::nullopt;
}

const WalkableMesh& NavMesh::Baked() {
    if (mesh) {
        return *mesh;
    }
    // A minimumSize of (20, 10) reaches 10 units along x and 5 along z to either side, before
    // colliders widen it.
    Bounds floor = Bounds::Around(Position(), Vec3(minimumSize.x, 0, minimumSize.y) * 0.5F);
    std::vector<CollisionShape> obstacles;
    for (const Ref<Collider>& collider : FindAll<Collider>()) {
        if (IsInTheWay(*collider)) {
            obstacles.push_back(collider->WorldShape());
            floor = floor.Including(obstacles.back().GetBounds());
        }
    }
    // These places cut into the floor but never widen it.
    for (const Ref<PathObstacle>& place : FindAll<PathObstacle>()) {
        obstacles.push_back(CollisionShape::Sphere(place->Position(), place->radius));
    }
    mesh = std::make_unique<WalkableMesh>(BakedPaths::Get(floor, obstacles, walkerRadius),
                                          walkerRadius);
    return *mesh;
}
