#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/view.h"
#include "engine/scene/layer.h"

class Entity;
class Model;

/// Unlit triangles in the world, drawn in the order they were added.
class FlatBatch {
public:
    struct Vertex {
        Vec3 position;
        glm::u8vec4 color;
        Vec2 uv{0};
    };

    /// Fills an outline, all of which can be seen from `centre`.
    void AddFan(Vec3 centre, Color centreColor, std::span<const Vec3> outline, Color color);
    /// Fills the space between two lines with equally many points.
    void AddStrip(std::span<const Vec3> left, std::span<const Vec3> right, Color color,
                  bool closed);
    /// The corners go round, from the bottom left of a picture by way of its bottom right.
    void AddQuad(const std::array<Vec3, 4>& corners, Color bottom, Color top, Vec2 uvMin = Vec2(0),
                 Vec2 uvMax = Vec2(0));

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Everything that one picture shows. Renderers fill it without touching the graphics device.
class DrawList {
public:
    struct MeshItem {
        const Model* model;
        int part;
        Mat4 pose;
        /// The model's size on screen, which decides how finely it is cut up.
        float pixelsPerUnit;
        Color color;
        const Surface* surface;
    };
    struct SpriteItem {
        Sprite* sprite;
        Vec3 centre;
        /// Half its sides.
        Vec3 right;
        Vec3 up;
        Color color;
    };

    explicit DrawList(const View& view, float floorHeight = 0);

    /// Adds the enabled renderers of an object and of its active descendants.
    void AddTree(const Entity& root, LayerMask layers = LayerMask::All());

    /// Adds a model that has no object, in its rest pose and with its shadow.
    void AddModel(const Model& model, const Mat4& pose);
    void AddShadow(const Model& model, const Mat4& pose, float opacity);

    /// Whether any of this sphere may be in the picture.
    bool Sees(Vec3 centre, float radius) const;
    float PixelsPerUnitAt(Vec3 point) const;
    /// The sides that a circle needs to look round there.
    int SidesAt(Vec3 point, float radius) const;
    /// The point just above the floor, below or above `point`.
    Vec3 OnFloor(Vec3 point) const;

    View view;
    /// The view's axes.
    Vec3 right;
    Vec3 up;
    Vec3 forward;

    /// Asked for in place of the camera's.
    std::optional<Color> background;
    std::vector<MeshItem> meshes;
    /// Opaque.
    FlatBatch floor;
    /// Where shadows overlap, only the first darkens.
    FlatBatch shadows;
    /// On the floor, below see-through models.
    FlatBatch ground;
    /// In the air, above them.
    FlatBatch air;
    std::vector<SpriteItem> sprites;
    /// Drawn again where other things hide them: the models as a silhouette of `color`, and the
    /// marks on the ground over the models that stand on them (see `ShowThrough`).
    struct SeenThrough {
        Color color;
        std::vector<MeshItem> meshes;
        FlatBatch ground;
    };
    std::optional<SeenThrough> seenThrough;

private:
    float floorHeight;
    /// Half the picture's width and height, one unit ahead.
    Vec2 halfExtent;
};

/// Points around an ellipse with these half axes.
std::vector<Vec3> Ellipse(Vec3 centre, Vec3 xAxis, Vec3 yAxis, int sides);
/// Points around a rectangle with round corners; the axes are of unit length.
std::vector<Vec3> RoundedRectangle(Vec3 centre, Vec3 xAxis, Vec3 yAxis, Vec2 half, float radius);
