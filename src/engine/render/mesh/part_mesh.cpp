#include "engine/render/mesh/part_mesh.h"

#include <glm/gtc/packing.hpp>

#include "engine/render/mesh/part_layout.h"
#include "engine/render/model.h"

namespace {

/// Above the floor, its shadows and its ground shapes.
constexpr float kSoleHeight = 0.045F;
constexpr float kSmallestArea = 1e-12F;
constexpr std::uint64_t kUnderFloor = 1;
constexpr std::uint32_t kUnused = ~0U;

/// How many pixels a facet may stray from the true surface; halving it doubles the triangles. The
/// crowd of a match, small on screen, gets about a pixel: its outlines and the smoothing filter
/// hide that. A single large model in a menu gets a third of a pixel.
float TolerancePixels(float pixelsPerUnit, bool grounded) {
    /// Scenery stands still and is looked at less than the characters, which it outnumbers.
    constexpr float kSceneryCoarseness = 1.4F;
    const float crowd = 36 / pixelsPerUnit;
    const float tolerance =
        std::clamp(std::max(4.6F / std::sqrt(pixelsPerUnit), crowd), 0.3F, 1.1F);
    return grounded ? tolerance * kSceneryCoarseness : tolerance;
}

/// Outlines grow more slowly than the model: about 2 pixels in a match, and 5 in a menu.
float InkPixels(float pixelsPerUnit) {
    return 0.2F * std::pow(pixelsPerUnit, 0.63F);
}

glm::u8vec4 Pack(Color color, PartMesh::Shading shading) {
    return {glm::packUnorm<std::uint8_t>(Vec3(color.r, color.g, color.b)), shading};
}

PartMesh::Shading ShadingOf(Shape::Finish finish) {
    if (finish == Shape::Finish::Flat) {
        return PartMesh::kUnlit;
    }
    return finish == Shape::Finish::Gloss ? PartMesh::kGloss : PartMesh::kMatte;
}

bool RisesAboveSole(const PlacedShape& shape) {
    return std::ranges::any_of(shape.patch.points,
                               [](const Patch::Point& it) { return it.position.y > kSoleHeight; });
}

class Baker {
public:
    Baker(std::vector<PlacedShape> shapes, float tolerance, bool grounded, Vec3 gaze)
        : shapes(std::move(shapes)), tolerance(tolerance), grounded(grounded), gaze(gaze) {}

    PartMesh Bake(float inkWidth) {
        for (const PlacedShape& shape : shapes) {
            Append(shape, 0, Pack(shape.color, ShadingOf(shape.finish)));
        }
        CutAtFloor(0, 0);
        mesh.firstInkIndex = static_cast<int>(mesh.indices.size());
        for (const PlacedShape& shape : shapes) {
            if (shape.ink && inkWidth > 0) {
                const size_t first = mesh.vertices.size();
                Append(shape, inkWidth, Pack(kInk, PartMesh::kInked));
                const std::vector<std::uint32_t> rim = CutAtFloor(first, kSoleHeight);
                // The sole would cover a shape that is lower than itself.
                if (RisesAboveSole(shape)) {
                    AddSole(rim);
                }
            }
        }
        MeasureBounds();
        return std::move(mesh);
    }

private:
    /// One bit for the floor and for each of the first spheres: whether it covers the point.
    std::uint64_t CoversOf(Vec3 point) const {
        std::uint64_t covers = grounded && point.y < tolerance / 4 ? kUnderFloor : 0;
        std::uint64_t bit = 2;
        for (const PlacedShape& shape : shapes) {
            if (shape.sphere) {
                covers |= IsDeepInside(point, shape) ? bit : 0;
                bit <<= 1U;
            }
        }
        return covers;
    }

    bool IsDeepInside(Vec3 point, const PlacedShape& shape) const {
        const Vec3 half = glm::max(shape.sphere->size / 2.0F - 2 * tolerance, tolerance);
        const Vec3 unit = Vec3(shape.toSphere * Vec4(point, 1)) / half;
        const float girth = 1 - shape.sphere->taper * unit.y;
        return SqrLength(WithY(unit)) < (1 - unit.y * unit.y) * girth * girth;
    }

    bool FacesAway(Vec3 front) const {
        return Dot(glm::normalize(front), gaze) >
               std::sin(PartMesh::kGazeSpread * kDegreesToRadians);
    }

    /// Adds the triangles that can be seen, and only the vertices that they use.
    void Append(const PlacedShape& shape, float inkWidth, glm::u8vec4 color) {
        std::vector<PartMesh::Vertex> vertices;
        std::vector<std::uint64_t> covers;
        for (const auto& [position, normal] : shape.patch.points) {
            vertices.push_back({position + normal * inkWidth, Normalized(normal), color});
            covers.push_back(CoversOf(vertices.back().position));
        }

        std::vector<std::uint32_t> places(vertices.size(), kUnused);
        const std::vector<std::uint32_t>& indices = shape.patch.indices;
        for (size_t first = 0; first < indices.size(); first += 3) {
            std::array corners{indices[first], indices[first + 1], indices[first + 2]};
            const auto [a, b, c] = corners;
            const Vec3 area = Cross(vertices[b].position - vertices[a].position,
                                    vertices[c].position - vertices[a].position);
            if (SqrLength(area) < kSmallestArea || (covers[a] & covers[b] & covers[c]) != 0) {
                continue;
            }
            const Vec3 outward = vertices[a].normal + vertices[b].normal + vertices[c].normal;
            const bool isBackwards = (Dot(area, outward) > 0) == (inkWidth > 0);
            const bool reachesFloor = ((covers[a] | covers[b] | covers[c]) & kUnderFloor) != 0;
            // Those at the floor stay, because the sole hangs from their vertices.
            if (!reachesFloor && FacesAway(isBackwards ? -area : area)) {
                continue;
            }
            if (isBackwards) {
                std::ranges::reverse(corners);
            }
            for (const std::uint32_t corner : corners) {
                if (places[corner] == kUnused) {
                    places[corner] = static_cast<std::uint32_t>(mesh.vertices.size());
                    mesh.vertices.push_back(vertices[corner]);
                }
                mesh.indices.push_back(places[corner]);
            }
        }
    }

    /// Lifts the buried vertices from `first` on up to `height`, and gives their numbers.
    std::vector<std::uint32_t> CutAtFloor(size_t first, float height) {
        std::vector<std::uint32_t> rim;
        for (size_t index = first; grounded && index < mesh.vertices.size(); ++index) {
            if (Vec3& position = mesh.vertices[index].position; position.y < tolerance / 4) {
                position.y = height;
                rim.push_back(static_cast<std::uint32_t>(index));
            }
        }
        return rim;
    }

    /// Closes an outline's shell just above the floor, which inks the foot of its shape.
    void AddSole(std::vector<std::uint32_t> rim) {
        Vec3 centre{0};
        for (const std::uint32_t index : rim) {
            centre += mesh.vertices[index].position / float(rim.size());
        }
        std::ranges::sort(rim, {}, [&](std::uint32_t index) {
            const Vec3 away = mesh.vertices[index].position - centre;
            return std::atan2(away.x, away.z);
        });
        for (size_t i = 1; i + 1 < rim.size(); ++i) {
            mesh.indices.insert(mesh.indices.end(), {rim[0], rim[i], rim[i + 1]});
        }
    }

    void MeasureBounds() {
        if (mesh.vertices.empty()) {
            return;
        }
        Vec3 lowest(INFINITY);
        Vec3 highest(-INFINITY);
        for (const PartMesh::Vertex& vertex : mesh.vertices) {
            lowest = glm::min(lowest, vertex.position);
            highest = glm::max(highest, vertex.position);
        }
        mesh.centre = (lowest + highest) / 2.0F;
        mesh.halfSize = mesh.vertices.empty() ? Vec3(0) : (highest - lowest) / 2.0F;
        for (const PartMesh::Vertex& vertex : mesh.vertices) {
            mesh.radius = std::max(mesh.radius, Distance(vertex.position, mesh.centre));
        }
    }

    std::vector<PlacedShape> shapes;
    float tolerance;
    bool grounded;
    Vec3 gaze;
    PartMesh mesh;
};

}  // namespace

PartMesh PartMesh::Bake(const Model& model, int part, float pixelsPerUnit, Vec3 gaze) {
    const float tolerance = TolerancePixels(pixelsPerUnit, model.grounded) / pixelsPerUnit;
    Baker baker(LayOutPart(model, part, tolerance), tolerance, model.grounded && part == 0, gaze);
    return baker.Bake(model.ink * InkPixels(pixelsPerUnit) / pixelsPerUnit);
}
