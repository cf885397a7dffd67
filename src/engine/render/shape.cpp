/*
 * Turns a content node into a shape. The key of the node's first member picks a row of a table,
 * and that row's reader fills in the size, points, arc or details that suit the kind. Members
 * common to all kinds are read afterwards, so they override what the reader chose. Shapes nest,
 * through groups and through details, by the same reading.
 */
#include "engine/render/shape.h"

#include "engine/content/content.h"
#include "engine/content/field_types.h"
#include "engine/render/model.h"

namespace {

using Kind = Shape::Kind;

constexpr Vec2 kPoleToPole{-90, 90};
constexpr Vec2 kFullTurn{0, 360};
// Set before a kind's reader runs, so a torus, star or band can replace it, and an explicit width
// replaces either.
constexpr float kUsualWidth = 0.1F;

Vec3 ReadPoint(const Node& node) {
    // Two numbers give a point in the plane where z is 0.
    return node.List().size() == 2 ? Vec3(ValueOf<Vec2>(node), 0) : ValueOf<Vec3>(node);
}

void ReadPoints(Shape& shape, const Node& list, size_t fewest) {
    if (list.List().size() < fewest) {
        list.Fail("expected at least " + std::to_string(fewest) + " points");
    }
    std::ranges::transform(list.List(), std::back_inserter(shape.points), ReadPoint);
}

/// Content gives a diameter and a height.
void ReadUpright(Shape& shape, const Node& value) {
    const Vec2 size = ValueOf<Vec2>(value);
    // A diameter of 2 and a height of 5 become the size 2, 5, 2.
    shape.size = {size.x, size.y, size.x};
}

void ReadSphere(Shape& shape, const Node& value) {
    shape.size = ValueOf<Vec3>(value);
    shape.arc = kPoleToPole;
}

void ReadCone(Shape& shape, const Node& value) {
    ReadUpright(shape, value);
    // Only a starting value, which the shape's own taper member may still change.
    shape.taper = 1;
}

void ReadTorus(Shape& shape, const Node& value) {
    ReadUpright(shape, value);
    // The ring is as thick as the torus is high, unless a width is given.
    shape.widths = {shape.size.y};
    shape.arc = kFullTurn;
}

void ReadDisc(Shape& shape, const Node& value) {
    // The depth of 1 lets a flat disc pass the check in Read that every side is above 0.
    shape.size = {ValueOf<Vec2>(value), 1};
    shape.arc = kFullTurn;
}

/// A diameter and a thickness; without thickness the star is painted on.
void ReadStar(Shape& shape, const Node& value) {
    constexpr int kCorners = 10;
    constexpr float kWaist = 0.52F;
    const Vec2 size = ValueOf<Vec2>(value);
    for (int corner = 0; corner < kCorners; ++corner) {
        const float angle = 2 * kPi * static_cast<float>(corner) / kCorners;
        // Even corners are the tips and odd ones the notches between them. With a diameter of 2,
        // corner 0 is at (0, 1) and corner 1 at about (0.31, 0.42).
        const float radius = size.x / 2 * (corner % 2 == 0 ? 1 : kWaist);
        shape.points.emplace_back(std::sin(angle) * radius, std::cos(angle) * radius, 0);
    }
    shape.widths = {size.y};
    // This replaces the kind from the table, so Read must set the kind before it calls the reader.
    shape.kind = size.y > 0 ? Kind::Slab : Kind::Polygon;
}

void ReadTile(Shape& shape, const Node& value) {
    const Vec2 half = ValueOf<Vec2>(value) / 2.0F;
    shape.points = {{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half, 0}, {-half.x, half.y, 0}};
}

void ReadBand(Shape& shape, const Node& value) {
    shape.arc = ValueOf<Vec2>(value);
    // A width of 0 makes the band paint without ink, unless a width is given.
    shape.widths = {0};
}

void ReadIncluded(Shape& shape, const Node& value) {
    shape.source = Content::Load<Model>(value.Text());
    // Only the model's first part is taken, so the model must have one.
    shape.details = shape.source->parts.front().shapes;
}

struct KindReader {
    std::string_view key;
    Kind kind;
    void (*read)(Shape& shape, const Node& value);
};

// Several keys can share a kind: a cone is a cylinder with a taper, a tile is a polygon. The kind
// alone therefore does not tell which key the content used.
constexpr KindReader kReaders[]{
    {"sphere", Kind::Sphere, ReadSphere},
    {"box", Kind::Box, [](Shape& it, const Node& value) { it.size = ValueOf<Vec3>(value); }},
    {"cylinder", Kind::Cylinder, ReadUpright},
    {"cone", Kind::Cylinder, ReadCone},
    {"spike", Kind::Spike, ReadCone},
    {"torus", Kind::Torus, ReadTorus},
    {"lathe", Kind::Lathe, [](Shape& it, const Node& value) { ReadPoints(it, value, 2); }},
    {"slab", Kind::Slab, [](Shape& it, const Node& value) { ReadPoints(it, value, 3); }},
    {"star", Kind::Slab, ReadStar},
    {"tube", Kind::Tube, [](Shape& it, const Node& value) { ReadPoints(it, value, 2); }},
    {"disc", Kind::Disc, ReadDisc},
    {"polygon", Kind::Polygon, [](Shape& it, const Node& value) { ReadPoints(it, value, 3); }},
    {"tile", Kind::Polygon, ReadTile},
    {"line", Kind::Line, [](Shape& it, const Node& value) { ReadPoints(it, value, 2); }},
    {"band", Kind::Band, ReadBand},
    {"model", Kind::Group, ReadIncluded},
    {"group", Kind::Group,
     [](Shape& it, const Node& value) { it.details = ValueOf<std::vector<Shape>>(value); }},
};

/// The first member of a shape names its kind.
const KindReader& ReaderFor(const Node& node) {
    if (!node.Map().empty()) {
        // Only the first member is looked at, so a shape that begins with its color fails even if
        // a sphere follows.
        const auto found = std::ranges::find(kReaders, node.Map().front().first, &KindReader::key);
        if (found != std::end(kReaders)) {
            return *found;
        }
    }
    // No value is returned after this, so Fail must not return.
    node.Fail("a shape begins with its kind, such as sphere, box or tube");
}

void ReadWidths(Shape& shape, const Node& node) {
    // An empty list does not get in here, since Read needs at least one width to look at.
    if (node.IsList() && !node.List().empty()) {
        shape.widths = ValueOf<std::vector<float>>(node);
    } else if (node) {
        shape.widths = {node.Float()};
    }
}

void ReadPlacement(Shape& shape, const Node& node) {
    shape.position = node["at"] ? ReadPoint(node["at"]) : Vec3(0);
    shape.rotation = FromEuler(ValueOf(node["turn"], Vec3(0)));
    shape.scale = ValueOf(node["scale"], Vec3(1));
    shape.on = ValueOf<std::optional<Vec2>>(node["on"]);
    shape.mirror = ValueOf(node["mirror"], false);
    shape.around = ValueOf(node["around"], 1);
}

}  // namespace

void Shape::Read(const Node& node) {
    const KindReader& reader = ReaderFor(node);
    // Only the chosen kind's key is allowed, so a node with both a sphere and a box is refused.
    node.AllowOnly({reader.key, "width", "taper", "round", "arc", "at", "turn", "scale", "on",
                    "mirror", "around", "color", "finish", "ink", "name", "part", "with"});
    kind = reader.kind;
    widths = {kUsualWidth};
    reader.read(*this, node[reader.key]);
    if (std::min({size.x, size.y, size.z}) <= 0) {
        node.Fail("a shape's size must be above 0");
    }

    ReadWidths(*this, node["width"]);
    taper = ValueOf(node["taper"], taper);
    round = ValueOf(node["round"], round);
    arc = ValueOf(node["arc"], arc);
    ReadPlacement(*this, node);

    color = node["color"];
    finish = ValueOf(node["finish"], finish);
    // Worked out only now, because the reader may have changed the kind and the width member may
    // have given a band thickness. Content cannot turn ink on for paint.
    const bool isPaint = IsFlat() || (kind == Kind::Band && widths.front() == 0);
    ink = ValueOf(node["ink"], true) && !isPaint;
    name = ValueOf<std::string>(node["name"]);
    part = ValueOf<std::string>(node["part"]);
    for (const Node& detail : node["with"].List()) {
        // Details are added after those that a group or an included model brought, and each is
        // read in full, with details of its own.
        details.emplace_back().Read(detail);
    }
}
