#include "engine/navigation/walkable_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

#include "engine/navigation/mesh_baker.h"

namespace {

constexpr int MaxSearchNodes = 4096;
constexpr int MaxCorridorPolygons = 512;
constexpr int MaxCorners = 128;
/// Units around each end that are searched for floor. Beyond it there is no path at all.
constexpr float SearchReach = 4;
/// Corners closer than this are one. Walkers head for the second corner, so it must lie ahead.
constexpr float SameCornerDistance = 0.05f;

Vec3 OnFloor(Vec3 point) {
    return {point.x, 0, point.z};
}

void AddCorner(std::vector<Vec3>& corners, Vec3 corner) {
    if (glm::distance(corners.back(), corner) > SameCornerDistance) {
        corners.push_back(corner);
    }
}

}  // namespace

struct WalkableMesh::Spot {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

WalkableMesh::WalkableMesh(const Bounds& floor, std::span<const Shape> obstacles,
                           float walkerRadius)
    : mesh(BakeNavMesh(floor, obstacles, walkerRadius)), walkerRadius(walkerRadius) {
    if (mesh) {
        query = std::make_unique<dtNavMeshQuery>();
        query->init(mesh.get(), MaxSearchNodes);
    }
}

WalkableMesh::~WalkableMesh() = default;

std::optional<WalkableMesh::Spot> WalkableMesh::Snap(Vec3 point, float maxDistance) const {
    if (!query) {
        return std::nullopt;
    }
    const Vec3 center = OnFloor(point);
    const Vec3 reach(maxDistance, 1, maxDistance);
    const dtQueryFilter anyFloor;
    Spot spot;
    query->findNearestPoly(&center.x, &reach.x, &anyFloor, &spot.polygon, &spot.position.x);
    spot.position = OnFloor(spot.position);
    if (spot.polygon == 0 || glm::distance(spot.position, center) > maxDistance) {
        return std::nullopt;
    }
    return spot;
}

std::optional<Vec3> WalkableMesh::NearestPoint(Vec3 point, float maxDistance) const {
    const auto spot = Snap(point, maxDistance);
    return spot ? std::optional(spot->position) : std::nullopt;
}

NavPath WalkableMesh::FindPath(Vec3 from, Vec3 to) const {
    const auto start = Snap(from, SearchReach);
    const auto end = Snap(to, SearchReach);
    if (!start || !end) {
        return {};
    }
    const dtQueryFilter anyFloor;
    std::array<dtPolyRef, MaxCorridorPolygons> corridor;
    int corridorSize = 0;
    query->findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &anyFloor,
                    corridor.data(), &corridorSize, MaxCorridorPolygons);
    if (corridorSize == 0) {
        return {};
    }
    std::array<Vec3, MaxCorners> turns;
    int turnCount = 0;
    query->findStraightPath(&start->position.x, &end->position.x, corridor.data(), corridorSize,
                            &turns[0].x, nullptr, nullptr, &turnCount, MaxCorners);

    // The true start replaces the snapped one, or a walker beside a wall would head sideways.
    NavPath path{.corners = {OnFloor(from)}};
    for (int i = 1; i < turnCount; ++i) {
        AddCorner(path.corners, OnFloor(turns[i]));
    }
    // The mesh keeps a walker's radius from walls; a goal in that strip still counts as reached.
    const bool isGoalOnFloor =
        glm::distance(end->position, OnFloor(to)) <= walkerRadius + NavCellSize / 2;
    const bool isComplete = isGoalOnFloor && corridor[corridorSize - 1] == end->polygon;
    path.status = isComplete ? NavPathStatus::Complete : NavPathStatus::Partial;
    return path;
}
