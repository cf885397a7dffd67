/*
 * Turns content nodes into the anchor points, sizes and margins that rectangles are placed by,
 * with a short form and a list form for each.
 */
#include "engine/ui/placement.h"

#include "engine/content/field_types.h"

namespace {

void ReadLength(const Node& node, Extent& extent, int axis) {
    const std::string& text = node.Text();
    // Cleared first, as the default share of 1 would otherwise add to a length in units.
    extent.units[axis] = 0;
    extent.share[axis] = 0;
    extent.fits[axis] = text == "fit";
    if (text == "fill") {
        extent.share[axis] = 1;
    } else if (text.ends_with('%')) {
        // `50%` is read as 50 and kept as 0.5.
        extent.share[axis] = node.WithText(text.substr(0, text.size() - 1)).Float() / 100;
    } else if (!extent.fits[axis]) {
        extent.units[axis] = node.Float();
    }
}

}  // namespace

void Spot::Read(const Node& node) {
    point = node.IsList() ? ValueOf<Vec2>(node) : ToFraction(ValueOf<Align>(node));
    side = node.IsList() ? Vec2(0.5F) : point;
}

void Extent::Read(const Node& node) {
    if (node.IsList() && node.List().size() != 2) {
        node.Fail("expected a width and a height");
    }
    for (const int axis : {0, 1}) {
        // A single value serves both axes.
        ReadLength(node.IsList() ? node.List()[axis] : node, *this, axis);
    }
}

void Insets::Read(const Node& node) {
    if (node.IsList() && node.List().size() == 4) {
        const Vec4 sides = ValueOf<Vec4>(node);
        *this = {sides[0], sides[1], sides[2], sides[3]};
        return;
    }
    const Vec2 both = ValueOf<Vec2>(node);
    *this = {both.x, both.y, both.x, both.y};
}
