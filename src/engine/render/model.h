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
    };
    struct Shadow {
        Vec2 size{0};
        /// That of a block standing on the floor; otherwise a round blob under a moving thing.
        bool square = false;
    };

    void Read(const Node& node);

    /// A name of the palette, or any colour that content can write.
    Color ColorOf(const Node& name) const;

    std::vector<Part> parts{1};
    Shadow shadow;
    /// Scales the width of the outlines.
    float ink = 1;
    /// Never leaves the floor, so that what lies below it need not be drawn.
    bool grounded = false;

private:
    void ReadPart(const Node& node, int index);
    int PartNamed(const std::string& name, int parent);
    void Inherit(const Model& base);
    void CheckColors(const std::vector<Shape>& shapes) const;

    std::map<std::string, Color, std::less<>> palette;
};
