#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class Model;

/// One primitive of a model, with the shapes that sit on it.
struct Shape {
    enum class Kind {
        // Solids, centred on their position.
        Sphere,
        Box,
        Cylinder,
        Torus,
        Lathe,
        Slab,
        Tube,
        /// Stands on its position and points along +z.
        Spike,
        // Flat figures facing +z. On a sphere they bend with its surface, like paint.
        Disc,
        Polygon,
        Line,
        /// Covers the sphere that it sits on between two latitudes.
        Band,
        /// Only holds other shapes.
        Group,
    };
    enum class Finish { Flat, Matte, Gloss };

    Kind kind = Kind::Group;
    Vec3 size{1};
    /// The corners of a slab or polygon, the profile of a lathe, or the path of a tube or line.
    std::vector<Vec3> points;
    /// A tube's or line's width along its path; the thickness of a torus, slab or band.
    std::vector<float> widths;
    /// How much narrower the top is than the middle (sphere) or the bottom (cylinder, box).
    float taper = 0;
    /// The radius of a box's or cylinder's edges.
    float round = 0;
    /// The latitudes that a sphere or band covers, or the angles that a torus or disc does.
    Vec2 arc{0};

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    /// Degrees around and up from the front of the sphere that it sits on.
    std::optional<Vec2> on;
    /// Also drawn mirrored in x, and this many times in a circle around y.
    bool mirror = false;
    int around = 1;

    /// When absent, these two are those of the shape that holds it.
    Node color;
    std::optional<Finish> finish;
    bool ink = true;
    /// Lets a model that is based on this one leave the shape out.
    std::string name;
    /// Moves the shape to a child part of this name, so that clips can show and hide it.
    std::string part;
    std::vector<Shape> details;
    /// The model that a group's shapes were taken from.
    Ref<Model> source;

    void Read(const Node& node);
    bool IsFlat() const {
        return kind == Kind::Disc || kind == Kind::Polygon || kind == Kind::Line;
    }
};
