#include "engine/render/edge_areas.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

/// What the filter gives for a pixel depends on the pixels next to it alone, diagonally too. So a
/// pixel keeps its colour unless a side between two colours passes within a pixel of its centre, in
/// each direction; this is that reach, with room for the rasteriser's rounding of corners and
/// ours.
constexpr float kReach = 1.125F;
constexpr int kCellPixels = 16;
/// Where a seam's ends lie is rounded to this many places a unit.
constexpr float kSidePlaces = 1024;

bool Same(glm::u8vec4 a, glm::u8vec4 b) {
    return glm::all(glm::equal(a, b));
}

/// Whether a side lies between the same two rows of pixel centres all along, or between the same
/// two columns. Its colours then meet in a straight step, which the filter leaves as it is: it
/// blurs along the step, within one row or column.
bool IsStraightStep(Vec2 from, Vec2 to) {
    // Well beyond the rasteriser's rounding of corners, and ours.
    constexpr float kMargin = 1.0F / 32;
    const auto between = [&](float a, float b) {
        const float low = std::min(a, b) - 0.5F - kMargin;
        const float high = std::max(a, b) - 0.5F + kMargin;
        return std::floor(low) == std::floor(high);
    };
    return between(from.y, to.y) || between(from.x, to.x);
}

std::array<Vec3, 3> Corners(const FlatBatch& batch, size_t firstIndex) {
    return {batch.vertices[batch.indices[firstIndex]].position,
            batch.vertices[batch.indices[firstIndex + 1]].position,
            batch.vertices[batch.indices[firstIndex + 2]].position};
}

}  // namespace

EdgeAreas::EdgeAreas(const View& view)
    : view(view),
      worldToClip(view.WorldToClip()),
      cells((view.pixels + kCellPixels - 1) / kCellPixels),
      marked(static_cast<size_t>(cells.x * cells.y), 0) {}

std::optional<Vec2> EdgeAreas::Project(Vec3 point) const {
    const Vec4 clip = worldToClip * Vec4(point, 1);
    // Before the near plane the picture does not reach; the half keeps away from dividing by 0.
    if (clip.w < view.nearClip / 2) {
        return std::nullopt;
    }
    const Vec2 normalised = Vec2(clip) / clip.w;
    return (normalised * 0.5F + 0.5F) * Vec2(view.pixels);
}

void EdgeAreas::AddHull(std::span<const Vec3> points) {
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const Vec3& point : points) {
        const std::optional<Vec2> pixel = Project(point);
        if (!pixel) {
            AddAll();
            return;
        }
        low = glm::min(low, *pixel);
        high = glm::max(high, *pixel);
    }
    AddBox(low, high);
}

void EdgeAreas::AddTriangles(const FlatBatch& batch) {
    for (size_t first = 0; first + 2 < batch.indices.size() && !isWhole; first += 3) {
        AddHull(Corners(batch, first));
    }
}

void EdgeAreas::AddSeams(const FlatBatch& batch) {
    if (isWhole) {
        return;
    }
    const auto isFlat = [&](size_t first) {
        const glm::u8vec4 color = batch.vertices[batch.indices[first]].color;
        return Same(color, batch.vertices[batch.indices[first + 1]].color) &&
               Same(color, batch.vertices[batch.indices[first + 2]].color);
    };
    // Sides by where their ends lie, rounded finer than any pixel, the lower end first: neighbours
    // that each have their own corners still find their common side.
    using Key = std::array<std::int32_t, 6>;
    const auto keyOf = [&](size_t first, int side) {
        const auto place = [&](int corner) {
            const Vec3 at = batch.vertices[batch.indices[first + corner]].position;
            return glm::ivec3(glm::round(at * kSidePlaces));
        };
        glm::ivec3 a = place(side);
        glm::ivec3 b = place((side + 1) % 3);
        if (std::tie(b.x, b.y, b.z) < std::tie(a.x, a.y, a.z)) {
            std::swap(a, b);
        }
        return Key{a.x, a.y, a.z, b.x, b.y, b.z};
    };
    struct Side {
        Key key;
        glm::u8vec4 color;
        size_t first;
        int side;
    };
    std::vector<Side> sides;
    for (size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
        if (!isFlat(first)) {
            AddHull(Corners(batch, first));
            continue;
        }
        for (int side = 0; side < 3; ++side) {
            sides.push_back(
                {keyOf(first, side), batch.vertices[batch.indices[first]].color, first, side});
        }
    }
    const auto byKey = [](const Side& a, const Side& b) { return a.key < b.key; };
    std::ranges::sort(sides, byKey);

    // A side between two triangles of one colour is no seam; one between two colours is drawn once.
    for (size_t i = 0; i < sides.size() && !isWhole;) {
        size_t end = i + 1;
        bool isSeam = false;
        while (end < sides.size() && sides[end].key == sides[i].key) {
            isSeam |= !Same(sides[end].color, sides[i].color);
            ++end;
        }
        if (end - i == 1 || isSeam) {
            const Side& side = sides[i];
            const std::optional<Vec2> from =
                Project(batch.vertices[batch.indices[side.first + side.side]].position);
            const std::optional<Vec2> to =
                Project(batch.vertices[batch.indices[side.first + (side.side + 1) % 3]].position);
            if (!from || !to) {
                AddAll();
                return;
            }
            if (IsStraightStep(*from, *to)) {
                // Where it meets other sides, a third colour comes in.
                AddBox(*from, *from);
                AddBox(*to, *to);
            } else {
                AddSide(*from, *to);
            }
        }
        i = end;
    }
}

void EdgeAreas::AddAll() {
    isWhole = true;
}

void EdgeAreas::AddBox(Vec2 low, Vec2 high) {
    if (isWhole) {
        return;
    }
    const glm::ivec2 first =
        glm::max(glm::ivec2(glm::floor((low - kReach) / float(kCellPixels))), 0);
    const glm::ivec2 last =
        glm::min(glm::ivec2(glm::floor((high + kReach) / float(kCellPixels))), cells - 1);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            marked[static_cast<size_t>(row * cells.x + column)] = 1;
        }
    }
}

void EdgeAreas::AddSide(Vec2 from, Vec2 to) {
    if (isWhole) {
        return;
    }
    // Row by row of cells, the part of the side that comes within reach of the row, widened by
    // the reach.
    const int firstRow = std::max(0, FloorToInt((std::min(from.y, to.y) - kReach) / kCellPixels));
    const int lastRow =
        std::min(cells.y - 1, FloorToInt((std::max(from.y, to.y) + kReach) / kCellPixels));
    const Vec2 way = to - from;
    for (int row = firstRow; row <= lastRow; ++row) {
        const float bottom = float(row * kCellPixels) - kReach;
        const float top = float((row + 1) * kCellPixels) + kReach;
        float start = 0;
        float end = 1;
        if (way.y != 0) {
            const float atBottom = (bottom - from.y) / way.y;
            const float atTop = (top - from.y) / way.y;
            start = std::max(start, std::min(atBottom, atTop));
            end = std::min(end, std::max(atBottom, atTop));
        }
        if (start > end) {
            continue;
        }
        const float left = std::min(from.x + way.x * start, from.x + way.x * end) - kReach;
        const float right = std::max(from.x + way.x * start, from.x + way.x * end) + kReach;
        const int firstColumn = std::max(0, FloorToInt(left / kCellPixels));
        const int lastColumn = std::min(cells.x - 1, FloorToInt(right / kCellPixels));
        for (int column = firstColumn; column <= lastColumn; ++column) {
            marked[static_cast<size_t>(row * cells.x + column)] = 1;
        }
    }
}

std::vector<Vec2> EdgeAreas::Triangles(bool ofEdges) const {
    const Vec2 toClip = 2.0F / Vec2(view.pixels);
    std::vector<Vec2> triangles;
    const auto add = [&](Vec2 low, Vec2 high) {
        low = low * toClip - 1.0F;
        high = high * toClip - 1.0F;
        triangles.insert(triangles.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
    };
    if (isWhole) {
        if (ofEdges) {
            add(Vec2(0), Vec2(view.pixels));
        }
        return triangles;
    }

    // Runs of cells in a row, each carried up as long as the row above has the same run.
    struct Run {
        int first;
        int end;
        int firstRow;
    };
    std::vector<Run> open;
    std::vector<Run> next;
    const auto close = [&](const Run& run, int endRow) {
        add(Vec2(run.first, run.firstRow) * float(kCellPixels),
            glm::min(Vec2(run.end, endRow) * float(kCellPixels), Vec2(view.pixels)));
    };
    const std::uint8_t wanted = ofEdges ? 1 : 0;
    const auto isWanted = [&](int row, int column) {
        return marked[static_cast<size_t>(row * cells.x + column)] == wanted;
    };
    for (int row = 0; row <= cells.y; ++row) {
        next.clear();
        size_t above = 0;
        for (int column = 0; row < cells.y && column < cells.x;) {
            if (!isWanted(row, column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < cells.x && isWanted(row, column)) {
                ++column;
            }
            while (above < open.size() && open[above].first < first) {
                close(open[above++], row);
            }
            if (above < open.size() && open[above].first == first && open[above].end == column) {
                next.push_back(open[above++]);
            } else {
                next.push_back({first, column, row});
            }
        }
        while (above < open.size()) {
            close(open[above++], row);
        }
        std::swap(open, next);
    }
    return triangles;
}
