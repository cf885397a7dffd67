/*
 * Reads a model description into a flat list of parts with their shapes, and answers for their
 * rest poses and colours. Read copies the base first, removes named shapes, takes the palette and
 * settings, then walks the part tree through ReadPart and ReadParts, which call each other, and
 * last adds details to named shapes. Parts point to their parent by index, and a new part is
 * appended behind its parent.
 */
#include "engine/render/model.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/content/content.h"
#include "engine/content/register.h"

REGISTER(Model)

namespace {

constexpr Vec3 kMirrorX{-1, 1, 1};

/// The number of shapes removed.
size_t RemoveNamed(std::vector<Shape>& shapes, const std::string& name) {
    // A shape goes together with its details and counts as one; the loop below then searches the
    // details of the shapes that stay.
    size_t removed = std::erase_if(shapes, [&](const Shape& it) { return it.name == name; });
    for (Shape& shape : shapes) {
        removed += RemoveNamed(shape.details, name);
    }
    return removed;
}

Shape* FindNamed(std::vector<Shape>& shapes, const std::string& name) {
    for (Shape& shape : shapes) {
        if (Shape* found = shape.name == name ? &shape : FindNamed(shape.details, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Mat4 Model::Part::RestPose() const {
    // Scale acts first, then rotation, then position: without a turn, a point at x = 1 with scale
    // 2 and position 3 lands at 5.
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

void Model::Read(const Node& node) {
    node.AllowOnly({"base", "without", "add", "palette", "shadow", "blockShadow", "ink", "grounded",
                    "figure", "shapes", "parts"});
    if (node["base"]) {
        // Must come first, because Inherit overwrites these fields instead of merging into them.
        Inherit(*Content::Load<Model>(node["base"].Text()));
    }
    // Runs before this node's own shapes are read, so it removes only inherited ones, and their
    // names can be used again below.
    for (const Node& name : node["without"].List()) {
        Remove(name);
    }
    // The colours must be in place before any shape is read, as Adopt looks them up at once.
    for (const auto& [name, color] : node["palette"].Map()) {
        palette[name] = ValueOf<Color>(color);
    }
    if (const Node& size = node["blockShadow"] ? node["blockShadow"] : node["shadow"]) {
        shadow = {ValueOf<Vec2>(size), static_cast<bool>(node["blockShadow"])};
    }
    ink = ValueOf(node["ink"], ink);
    grounded = ValueOf(node["grounded"], grounded);
    figure = ValueOf(node["figure"], figure);

    // AllowOnly above admits no "at", "turn", "scale" or "hidden" here, so part 0 stays at
    // identity, which RestPoseOf relies on.
    ReadPart(node, 0, false);
    for (const auto& [host, details] : node["add"].Map()) {
        AddDetails(host, details);
    }
}

void Model::Inherit(const Model& base) {
    parts = base.parts;
    shadow = base.shadow;
    ink = base.ink;
    grounded = base.grounded;
    figure = base.figure;
    palette = base.palette;
}

void Model::Remove(const Node& name) {
    size_t removed = 0;
    for (Part& part : parts) {
        removed += RemoveNamed(part.shapes, name.Text());
    }
    if (removed == 0) {
        name.Fail("no shape is named " + name.Text());
    }
}

void Model::AddDetails(const std::string& host, const Node& details) {
    const auto shapes = ValueOf<std::vector<Shape>>(details);
    for (int index = 0; index < std::ssize(parts); ++index) {
        if (Shape* found = FindNamed(parts[index].shapes, host)) {
            found->details.insert(found->details.end(), shapes.begin(), shapes.end());
            // Adopt can append to `parts` and move them in memory, so `found` must not be used
            // after this call.
            Adopt(shapes, index);
            return;
        }
    }
    details.Fail("no shape is named " + host);
}

void Model::ReadParts(const Node& nodes, int parent, bool mirrored) {
    for (const auto& [name, node] : nodes.Map()) {
        node.AllowOnly({"at", "turn", "scale", "hidden", "twin", "shapes", "parts"});
        ReadPart(node, PartNamed(name, parent), mirrored);
        // The twin reads the same node on the other side. Within a mirrored part, the twin is the
        // unmirrored one.
        if (node["twin"]) {
            ReadPart(node, PartNamed(node["twin"].Text(), parent), !mirrored);
        }
    }
}

void Model::ReadPart(const Node& node, int index, bool mirrored) {
    Part& part = parts[index];
    const Vec3 side = mirrored ? kMirrorX : Vec3(1);
    if (node["at"]) {
        part.position = ValueOf<Vec3>(node["at"]) * side;
    }
    if (node["turn"]) {
        // The factor comes to (1, -1, -1) when mirrored: a reflection in x keeps turns about x and
        // reverses those about y and z, so (10, 20, 30) becomes (10, -20, -30).
        part.rotation = FromEuler(ValueOf<Vec3>(node["turn"]) * side * side.x);
    }
    part.scale = ValueOf(node["scale"], part.scale);
    part.hidden = ValueOf(node["hidden"], part.hidden);

    auto shapes = ValueOf<std::vector<Shape>>(node["shapes"]);
    if (mirrored) {
        // One wrapping shape carries the reflection. Put into the part's own scale, it would also
        // reach the child parts, which are already mirrored one by one.
        shapes = {Shape{.scale = kMirrorX, .details = shapes}};
    }
    part.shapes.insert(part.shapes.end(), shapes.begin(), shapes.end());
    // This and ReadParts can grow `parts` and leave the reference `part` dangling, so its uses
    // have to stay above.
    Adopt(shapes, index);
    ReadParts(node["parts"], index, mirrored);
}

int Model::PartNamed(const std::string& name, int parent) {
    // The search covers the whole model, not just the children of `parent`. A part that is found
    // keeps its old parent, which is how a derived model changes an inherited part.
    const auto found = std::ranges::find(parts, name, &Part::name);
    if (found != parts.end()) {
        return static_cast<int>(found - parts.begin());
    }
    parts.push_back({.name = name, .parent = parent});
    return static_cast<int>(parts.size()) - 1;
}

/// Makes the parts that shapes ask for, takes over the colours of included models, and rejects
/// unknown colours now instead of when the model is first drawn.
void Model::Adopt(const std::vector<Shape>& shapes, int part) {
    for (const Shape& shape : shapes) {
        if (shape.source) {
            // Inserting into a map skips names that exist, so this model's own colours win over
            // those of the included one.
            palette.insert(shape.source->palette.begin(), shape.source->palette.end());
        }
        if (shape.color) {
            ColorOf(shape.color);
        }
        if (!shape.part.empty()) {
            PartNamed(shape.part, part);
        }
        Adopt(shape.details, part);
    }
}

std::optional<Mat4> Model::RestPoseOf(int index) const {
    if (index == 0) {
        return Mat4(1);
    }
    const Part& part = parts[index];
    // An empty result passes down the recursion, so a hidden part hides everything below it.
    const std::optional<Mat4> parent = part.hidden ? std::nullopt : RestPoseOf(part.parent);
    return parent ? std::optional(*parent * part.RestPose()) : std::nullopt;
}

Color Model::ColorOf(const Node& name) const {
    const auto found = name.IsText() ? palette.find(name.Text()) : palette.end();
    return found != palette.end() ? found->second : ValueOf<Color>(name);
}
