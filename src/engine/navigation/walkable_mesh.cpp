#include "engine/navigation/walkable_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

#include "engine/navigation/mesh_baker.h"

namespace {

constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxCorridorPolygons = 512;
constexpr int kMaxCorners = 128;
/// Units around each end that are searched for floor. Beyond it there is no path at all.
constexpr float kSearchReach = 4;
/// Units around a point that are searched for floor first. Nearly every point lies on the floor or
/// within a walker's radius of it, and a small search box holds a few polygons where the full reach
/// holds dozens.
constexpr float kFirstReach = 1;
/// Corners closer than this are one. Walkers head for the second corner, so it must lie ahead.
constexpr float kSameCornerDistance = 0.05F;

void AddCorner(std::vector<Vec3>& corners, Vec3 corner) {
    if (glm::distance(corners.back(), corner) > kSameCornerDistance) {
        corners.push_back(corner);
    }
}

}  // namespace

struct WalkableMesh::Spot {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

WalkableMesh::WalkableMesh(const Bounds& floor, std::span<const CollisionShape> obstacles,
                           float walkerRadius)
    : WalkableMesh(BakeNavMesh(floor, obstacles, walkerRadius), walkerRadius) {}

WalkableMesh::WalkableMesh(std::span<const unsigned char> baked, float walkerRadius)
    : mesh(OpenNavMesh(baked)), walkerRadius(walkerRadius) {
    if (mesh) {
        query = std::make_unique<dtNavMeshQuery>();
        query->init(mesh.get(), kMaxSearchNodes);
    }
}

WalkableMesh::~WalkableMesh() = default;

std::optional<WalkableMesh::Spot> WalkableMesh::Snap(Vec3 point, float maxDistance) const {
    if (!query) {
        return std::nullopt;
    }
    const Vec3 center = WithY(point);
    const dtQueryFilter anyFloor;
    Spot spot;
    const auto search = [&](float reach) {
        const Vec3 box(reach, 1, reach);
        spot = {};
        query->findNearestPoly(&center.x, &box.x, &anyFloor, &spot.polygon, &spot.position.x);
    };
    // A polygon outside the small box lies farther from the point than its half width, so a
    // nearest one found well inside it is the nearest of the whole reach too: the search keeps the
    // first of equals, and the polygons of the small box come in the order of the large box.
    const float firstReach = std::min(kFirstReach, maxDistance);
    search(firstReach);
    const float inside = 0.9F * firstReach;
    if (firstReach < maxDistance &&
        (spot.polygon == 0 ||
         glm::dot(spot.position - center, spot.position - center) > inside * inside)) {
        search(maxDistance);
    }
    spot.position = WithY(spot.position);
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
    const auto start = Snap(from, kSearchReach);
    const auto end = Snap(to, kSearchReach);
    if (!start || !end) {
        return {};
    }
    const dtQueryFilter anyFloor;
    std::array<dtPolyRef, kMaxCorridorPolygons> corridor;
    int corridorSize = 0;
    query->findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &anyFloor,
                    corridor.data(), &corridorSize, kMaxCorridorPolygons);
    if (corridorSize == 0) {
        return {};
    }
    std::array<Vec3, kMaxCorners> turns;
    int turnCount = 0;
    query->findStraightPath(&start->position.x, &end->position.x, corridor.data(), corridorSize,
                            &turns[0].x, nullptr, nullptr, &turnCount, kMaxCorners);

    // The true start replaces the snapped one, or a walker beside a wall would head sideways.
    NavPath path{.corners = {WithY(from)}};
    for (int i = 1; i < turnCount; ++i) {
        AddCorner(path.corners, WithY(turns[i]));
    }
    // The mesh keeps a walker's radius from walls; a goal in that strip still counts as reached.
    const bool isGoalOnFloor =
        glm::distance(end->position, WithY(to)) <= walkerRadius + kNavCellSize / 2;
    const bool isComplete = isGoalOnFloor && corridor[corridorSize - 1] == end->polygon;
    path.status = isComplete ? NavPathStatus::Complete : NavPathStatus::Partial;
    return path;
}
