#include "engine/render/mesh/part_layout.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/model.h"

namespace {

using Kind = Shape::Kind;

/// Each coat of paint lies at least this far above the last. Less, and coats flicker from afar.
constexpr float kThinnestCoat = 0.003F;
/// Coarser facets sag more, so coats also grow with the tolerance, or they would cross.
constexpr float kCoatPerTolerance = 0.25F;

/// What a shape inherits from the shapes that hold it.
struct Setting {
    Mat4 frame{1};
    Color color;
    Shape::Finish finish = Shape::Finish::Matte;
    std::string_view part;
    /// The nearest sphere above, and its own frame.
    const Shape* host = nullptr;
    Mat4 hostFrame{1};
    /// Set while shapes lie on the host: where, and how they are moved within that spot.
    std::optional<Vec2> spot;
    Mat4 withinSpot{1};
};

float LargestScale(const Mat4& matrix) {
    return std::max({Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))});
}

/// On the host's surface, with +z pointing out of it and +y upwards along it.
Mat4 FrameOfSpot(const Shape& host, Vec2 spot) {
    const auto [position, normal] = PointOnSphere(host, DirectionOf(spot));
    const Vec3 sideways = DirectionOf({spot.x + 90, 0});
    const Vec3 right = Normalized(sideways - normal * Dot(sideways, normal));
    return {Vec4(right, 0), Vec4(Cross(normal, right), 0), Vec4(normal, 0), Vec4(position, 1)};
}

void Transform(Patch& patch, const Mat4& matrix) {
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (auto& [position, normal] : patch.points) {
        position = matrix * Vec4(position, 1);
        normal = Normalized(forNormals * normal) * Length(normal);
    }
}

/// Bends a figure of the xy plane around the host, keeping its distances from the spot.
void Wrap(Patch& patch, const Shape& host, Vec2 spot) {
    const Vec3 middle = DirectionOf(spot);
    const float girth = 1 - host.taper * middle.y;
    const Vec3 half = host.size / 2.0F * Vec3(girth, 1, girth);
    const Vec3 right = DirectionOf({spot.x + 90, 0});
    const Vec3 up = Cross(middle, right);
    for (Patch::Point& point : patch.points) {
        const Vec3 flat = point.position;
        const Vec3 away = right * flat.x / Length(right * half) + up * flat.y / Length(up * half);
        const float angle = Length(away);
        point = PointOnSphere(host, middle * std::cos(angle) + Normalized(away) * std::sin(angle));
        point.position += point.normal * flat.z;
    }
}

void Lift(Patch& patch, float height) {
    for (auto& [position, normal] : patch.points) {
        position += normal * height;
    }
}

class Layout {
public:
    Layout(const Model& model, float tolerance)
        : model(model),
          tolerance(tolerance),
          coat(std::max(kThinnestCoat, tolerance * kCoatPerTolerance)) {}

    /// Places those of the shapes that belong to the part `name`; empty for the holder's own.
    void AddAll(const std::vector<Shape>& shapes, const Mat4& frame, std::string_view name) {
        wanted = name;
        float paint = 0;
        AddEach(shapes, {.frame = frame}, paint);
    }

    std::vector<PlacedShape> placed;

private:
    /// `paint` is how thick the coats on the surface below are by now.
    void AddEach(const std::vector<Shape>& shapes, const Setting& setting, float& paint) {
        for (const Shape& shape : shapes) {
            float thickest = paint;
            for (const Mat4& copy : CopiesOf(shape)) {
                thickest = paint;
                Add(shape, SettingOf(shape, copy, setting), thickest);
            }
            // Shapes of other parts, such as pairs of eyes, show in turn and may share a height.
            if (shape.part.empty()) {
                paint = thickest;
            }
        }
    }

    static std::vector<Mat4> CopiesOf(const Shape& shape) {
        std::vector<Mat4> copies;
        for (int step = 0; step < shape.around; ++step) {
            copies.push_back(
                glm::rotate(Mat4(1), 2 * kPi * float(step) / float(shape.around), kUp));
            if (shape.mirror) {
                copies.push_back(glm::scale(copies.back(), {-1, 1, 1}));
            }
        }
        return copies;
    }

    Setting SettingOf(const Shape& shape, const Mat4& copy, Setting setting) const {
        const Mat4 own = glm::scale(
            glm::translate(Mat4(1), shape.position) * glm::mat4_cast(shape.rotation), shape.scale);
        if (shape.on && setting.host) {
            setting.hostFrame *= copy;
            setting.spot = shape.on;
            setting.withinSpot = own;
            setting.frame = setting.hostFrame * FrameOfSpot(*setting.host, *shape.on) * own;
        } else {
            setting.withinSpot *= copy * own;
            setting.frame *= copy * own;
        }
        if (shape.color) {
            setting.color = model.ColorOf(shape.color);
        }
        setting.finish = shape.finish.value_or(setting.finish);
        if (!shape.part.empty()) {
            setting.part = shape.part;
        }
        return setting;
    }

    void Add(const Shape& shape, const Setting& setting, float& paint) {
        if (shape.kind == Kind::Group) {
            AddEach(shape.details, setting, paint);
        } else if (shape.IsFlat()) {
            // Only paint on a sphere sags; on a floor it must stay below the shadows.
            paint += setting.spot ? coat : kThinnestCoat;
            AddFlat(shape, setting, paint);
            AddEach(shape.details, setting, paint);
        } else if (shape.kind == Kind::Band) {
            AddBand(shape, setting, paint);
        } else {
            AddSolid(shape, setting);
        }
    }

    void AddSolid(const Shape& shape, Setting setting) {
        if (setting.part == wanted) {
            Keep(Tessellate(shape, FinenessIn(setting.frame)), shape, setting, setting.frame);
        }
        setting.spot.reset();
        if (shape.kind == Kind::Sphere) {
            setting.host = &shape;
            setting.hostFrame = setting.frame;
        }
        float paint = 0;
        AddEach(shape.details, setting, paint);
    }

    void AddFlat(const Shape& shape, const Setting& setting, float height) {
        if (setting.part != wanted) {
            return;
        }
        Fineness fineness = FinenessIn(setting.frame);
        if (!setting.spot) {
            Patch patch = Tessellate(shape, fineness);
            Lift(patch, height);
            Keep(std::move(patch), shape, setting, setting.frame);
            return;
        }
        // Bent over the host, an edge of this length sags by less than a coat.
        const float sag = 0.7F * coat;
        const float radius = std::min(setting.host->size.x, setting.host->size.y) / 2;
        fineness.longestEdge = std::sqrt(8 * radius * sag) / LargestScale(setting.withinSpot);
        Patch patch = Tessellate(shape, fineness);
        Transform(patch, setting.withinSpot);
        Wrap(patch, *setting.host, *setting.spot);
        Lift(patch, height + coat);
        Keep(std::move(patch), shape, setting, setting.hostFrame);
    }

    void AddBand(const Shape& band, const Setting& setting, float& paint) {
        if (!setting.host) {
            return;
        }
        const Fineness fineness = FinenessIn(setting.hostFrame);
        // Clear of the sphere even in the middle of a facet.
        const float clearance = 2 * fineness.tolerance + coat;
        paint = std::max(paint + coat, clearance);
        if (setting.part != wanted) {
            return;
        }
        const Shape& host = *setting.host;
        Patch patch = Tessellate(
            {.kind = Kind::Sphere, .size = host.size, .taper = host.taper, .arc = band.arc},
            fineness);
        Lift(patch, paint + band.widths.front());
        Keep(std::move(patch), band, setting, setting.frame);
    }

    Fineness FinenessIn(const Mat4& frame) const { return {tolerance / LargestScale(frame)}; }

    void Keep(Patch patch, const Shape& shape, const Setting& setting, const Mat4& frame) {
        Transform(patch, frame);
        placed.push_back({std::move(patch), setting.color, setting.finish, shape.ink});
        if (shape.kind == Kind::Sphere && shape.arc.y - shape.arc.x >= 180) {
            placed.back().sphere = &shape;
            placed.back().toSphere = glm::inverse(frame);
        }
    }

    const Model& model;
    float tolerance;
    float coat;
    std::string_view wanted;
};

}  // namespace

std::vector<PlacedShape> LayOutPart(const Model& model, int part, float tolerance) {
    const Model::Part& own = model.parts[part];
    Layout layout(model, tolerance);
    layout.AddAll(own.shapes, Mat4(1), "");
    if (own.parent >= 0) {
        layout.AddAll(model.parts[own.parent].shapes, glm::inverse(own.RestPose()), own.name);
    }
    return std::move(layout.placed);
}
