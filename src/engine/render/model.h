#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/shape.h"

/// A tree of rigid parts, each made of simple shapes. docs/art.md describes the format. It holds
/// only the description: triangles are made when it is first drawn, as fine as its size needs.
class Model : public Asset {
public:
    struct Part {
        std::string name;
        /// An earlier part; the first part, which is the model itself, has none.
        int parent = -1;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        bool hidden = false;
        std::vector<Shape> shapes;

        Mat4 RestPose() const;
    };
    struct Shadow {
        Vec2 size{0};
        /// That of a block standing on the floor; otherwise a round blob under a moving thing.
        bool square = false;
    };

    void Read(const Node& node);

    /// Within the model; empty for a part that is hidden at rest.
    std::optional<Mat4> RestPoseOf(int part) const;
    /// A name of the palette, or any colour that content can write.
    Color ColorOf(const Node& name) const;

    std::vector<Part> parts{1};
    Shadow shadow;
    /// Scales the width of the outlines.
    float ink = 1;
    /// Never leaves the floor, so that what lies below it need not be drawn.
    bool grounded = false;
    /// A character's body: a model shown through others is drawn over it in its own colours, and
    /// only behind anything else as a silhouette.
    bool figure = false;

private:
    void ReadParts(const Node& nodes, int parent, bool mirrored);
    void ReadPart(const Node& node, int index, bool mirrored);
    /// A name that is new makes a part below `parent`.
    int PartNamed(const std::string& name, int parent);
    void Inherit(const Model& base);
    void Remove(const Node& name);
    void AddDetails(const std::string& host, const Node& details);
    void Adopt(const std::vector<Shape>& shapes, int part);

    std::map<std::string, Color, std::less<>> palette;
};
