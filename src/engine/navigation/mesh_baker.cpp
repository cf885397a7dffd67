#include "engine/navigation/mesh_baker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

/// The floor is flat, so heights only need to be valid: one cell of floor under open sky.
constexpr float kCellHeight = 1;
constexpr int kHeadroomCells = 3;
/// Patches smaller than this many cells are dropped.
constexpr int kMinRegionCells = 4;
/// Cells by which an outline may stray. Above 1 the corners of walls are cut.
constexpr float kMaxOutlineError = 0.8F;
/// Cells. Long edges make slivers, across which the search misjudges distances.
constexpr int kMaxEdgeCells = 16;
constexpr unsigned short kWalkableFlag = 1;

template <typename T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The navigation mesh could not be baked");
    }
}

/// The floor as a grid of cells, each free or covered.
class FloorGrid {
public:
    explicit FloorGrid(const Bounds& floor)
        // Cell borders fall on multiples of the cell size, as the edges of tiles do.
        : origin(glm::floor(floor.min / kNavCellSize) * kNavCellSize * Vec3(1, 0, 1)),
          width(static_cast<int>(std::ceil((floor.max.x - origin.x) / kNavCellSize))),
          depth(static_cast<int>(std::ceil((floor.max.z - origin.z) / kNavCellSize))),
          covered(static_cast<size_t>(width) * depth) {}

    void Cover(const CollisionShape& obstacle) {
        const Bounds bounds = obstacle.GetBounds();
        const glm::ivec3 first = glm::max(CellAt(bounds.min), 0);
        const glm::ivec3 last = glm::min(CellAt(bounds.max), glm::ivec3(width - 1, 0, depth - 1));
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec3 middle = origin + Vec3(x + 0.5F, 0, z + 0.5F) * kNavCellSize +
                                    Vec3(0, obstacle.center.y, 0);
                if (glm::distance(obstacle.ClosestPoint(middle), middle) < kCoverReach) {
                    covered[z * width + x] = true;
                }
            }
        }
    }

    RecastPtr<rcHeightfield> ToHeightfield(rcContext& context) const {
        RecastPtr<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
        const Vec3 top = origin + Vec3(width * kNavCellSize, kCellHeight, depth * kNavCellSize);
        Require(rcCreateHeightfield(&context, *field, width, depth, &origin.x, &top.x, kNavCellSize,
                                    kCellHeight));
        for (int z = 0; z < depth; ++z) {
            for (int x = 0; x < width; ++x) {
                if (!covered[z * width + x]) {
                    Require(rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, 0));
                }
            }
        }
        return field;
    }

private:
    /// Just under half a cell: a thin fence covers a cell, a wall spares the cell beside it.
    static constexpr float kCoverReach = kNavCellSize * 0.49F;

    glm::ivec3 CellAt(Vec3 point) const { return glm::floor((point - origin) / kNavCellSize); }

    Vec3 origin;
    int width;
    int depth;
    std::vector<bool> covered;
};

RecastPtr<rcPolyMesh> BuildPolygons(const FloorGrid& grid, float walkerRadius) {
    rcContext context(false);
    RecastPtr<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, 0, *grid.ToHeightfield(context),
                                      *open));
    const int radiusCells = static_cast<int>(std::ceil(walkerRadius / kNavCellSize));
    Require(rcErodeWalkableArea(&context, radiusCells, *open));
    Require(rcBuildDistanceField(&context, *open));
    Require(rcBuildRegions(&context, *open, 0, kMinRegionCells, 0));

    RecastPtr<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *open, kMaxOutlineError, kMaxEdgeCells, *outlines));
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    if (outlines->nconts > 0) {
        Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
        std::fill_n(polygons->flags, polygons->npolys, kWalkableFlag);
    }
    return polygons;
}

std::vector<unsigned char> ToNavMesh(const rcPolyMesh& polygons) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.cs = kNavCellSize;
    params.ch = kCellHeight;
    params.buildBvTree = true;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    // Walkers stand on top of the floor's one cell; this puts that surface at y = 0.
    params.bmin[1] = -kCellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    std::vector<unsigned char> baked(data, data + size);
    dtFree(data);
    return baked;
}

}  // namespace

std::vector<unsigned char> BakeNavMesh(const Bounds& floor,
                                       std::span<const CollisionShape> obstacles,
                                       float walkerRadius) {
    if (floor.Size().x < kNavCellSize || floor.Size().z < kNavCellSize) {
        return {};
    }
    FloorGrid grid(floor);
    for (const CollisionShape& obstacle : obstacles) {
        grid.Cover(obstacle);
    }
    const auto polygons = BuildPolygons(grid, walkerRadius);
    return polygons->npolys > 0 ? ToNavMesh(*polygons) : std::vector<unsigned char>();
}

std::unique_ptr<dtNavMesh> OpenNavMesh(std::span<const unsigned char> baked) {
    if (baked.empty()) {
        return nullptr;
    }
    // Detour keeps the data and frees it with the mesh.
    auto* data = static_cast<unsigned char*>(dtAlloc(baked.size(), DT_ALLOC_PERM));
    std::ranges::copy(baked, data);
    auto mesh = std::make_unique<dtNavMesh>();
    if (!dtStatusSucceed(mesh->init(data, static_cast<int>(baked.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return mesh;
}
