/*
 * Places children in cells and notices when the children change. Enabled layouts stand in one
 * shared list, through which `RebuildChanged` finds those whose children differ from the ones last
 * arranged, and invalidates their rectangles. `Measure` and `Arrange` both take their cells from
 * the subclass's `Cells`, so that size and placing follow the same rules. `Arrange` then turns the
 * downward cells into canvas coordinates.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/content/register.h"

REGISTER(Row)
REGISTER(Column)
REGISTER(Grid)

namespace {

std::vector<Layout*> runningLayouts;

/// The room that cells take, measured from the origin.
Vec2 ExtentOf(const std::vector<Area>& cells) {
    Vec2 extent(0);
    for (const Area& cell : cells) {
        extent = glm::max(extent, cell.max);
    }
    return extent;
}

/// Cells run down from the top, where the canvas runs up from the bottom.
Vec2 FromTopLeft(Align align) {
    return {ToFraction(align).x, 1 - ToFraction(align).y};
}

}  // namespace

void Layout::OnEnable() {
    runningLayouts.push_back(this);
    Rebuild();
}

void Layout::OnDisable() {
    std::erase(runningLayouts, this);
}

void Layout::Rebuild() {
    Rect::Invalidate(*entity);
}

// Compares pointers in order, so a child added, switched off or moved among its siblings counts,
// but one that merely changed size does not. Nothing called in the loop may enable or disable a
// layout, which would alter the list being walked.
void Layout::RebuildChanged() {
    for (Layout* layout : runningLayouts) {
        if (layout->CurrentItems() != layout->arranged) {
            layout->Rebuild();
        }
    }
}

// Asks from the child's side what `CurrentItems` asks from the parent's, so the conditions must
// stay alike.
bool Layout::Arranges(const Entity& child) {
    const Ref<Layout> layout = child.RawParent() ? child.RawParent()->Get<Layout>() : nullptr;
    const Ref<Rect> rect = layout && layout->IsEnabled() ? child.Get<Rect>() : nullptr;
    return rect && !rect->floating && child.IsActiveSelf();
}

Layout::Items Layout::CurrentItems() const {
    Items items;
    for (const Entity* child : entity->RawChildren()) {
        const Ref<Rect> rect = child->IsActiveSelf() ? child->Get<Rect>() : nullptr;
        if (rect && !rect->floating) {
            items.push_back(rect.Get());
        }
    }
    return items;
}

Vec2 Layout::OuterSize(const Rect& item, Vec2 room) {
    return item.SizeIn(room) + item.margin.Total();
}

Vec2 Layout::Measure(Vec2 known) const {
    const Vec2 room = glm::max(known - padding.Total(), 0.0F);
    return ExtentOf(Cells(CurrentItems(), room)) + padding.Total();
}

void Layout::Arrange(const Area& area) {
    arranged = CurrentItems();
    const Area inner = padding.Shrink(area);
    const std::vector<Area> cells = Cells(arranged, glm::max(inner.Size(), 0.0F));
    // Negative when the cells outgrow the area; the overflow is then spread by the same alignment.
    const Vec2 slack = (inner.Size() - ExtentOf(cells)) * FromTopLeft(align);
    const Vec2 topLeft(inner.min.x + slack.x, inner.max.y - slack.y);
    for (size_t i = 0; i < cells.size(); i++) {
        // With the top at 100, a cell from 0 to 20 becomes 80 to 100.
        arranged[i]->PlaceInCell({topLeft + Vec2(cells[i].min.x, -cells[i].max.y),
                                  topLeft + Vec2(cells[i].max.x, -cells[i].min.y)});
    }
}

std::vector<Area> Layout::LineCells(const Items& items, Vec2 room, int axis) const {
    const int across = 1 - axis;
    Vec2 itemRoom = room;
    itemRoom[axis] = 0;
    // The added spacing makes up for the one subtracted after the last item: a room of 100 with
    // spacing 10 and items of 20 and 30 leaves 110 - 30 - 40 = 40.
    float spare = room[axis] + spacing[axis];
    float shares = 0;
    for (const Rect* item : items) {
        spare -= OuterSize(*item, itemRoom)[axis] + spacing[axis];
        shares += item->size.share[axis];
    }

    std::vector<Area> cells;
    Vec2 corner(0);
    for (const Rect* item : items) {
        // Dividing by at least 1 avoids a division by zero when no item has a share.
        itemRoom[axis] =
            std::max(spare, 0.0F) / std::max(shares, 1.0F) + item->margin.Total()[axis];
        cells.push_back({corner, corner + OuterSize(*item, itemRoom)});
        corner[axis] = cells.back().max[axis] + spacing[axis];
    }

    const float thickness = ExtentOf(cells)[across];
    for (Area& cell : cells) {
        const float offset = (thickness - cell.max[across]) * FromTopLeft(align)[across];
        cell.min[across] += offset;
        cell.max[across] += offset;
    }
    return cells;
}

std::vector<Area> Row::Cells(const Items& items, Vec2 room) const {
    return LineCells(items, room, 0);
}

std::vector<Area> Column::Cells(const Items& items, Vec2 room) const {
    return LineCells(items, room, 1);
}

std::vector<Area> Grid::Cells(const Items& items, Vec2 room) const {
    if (items.empty()) {
        return {};
    }
    // Keeps rounding from dropping a cell from a row that was measured to hold it exactly.
    constexpr float kTolerance = 0.01F;
    const Vec2 size = cell != Vec2(0) ? cell : OuterSize(*items.front(), Vec2(0));
    const Vec2 pitch = size + spacing;
    // Three cells of 100 with spacing 10 fit a room of 320: 330.01 / 110 rounds down to 3. Without
    // a given width, all go in one row unless `columns` is set.
    const int fitting =
        room.x > 0 ? FloorToInt((room.x + spacing.x + kTolerance) / pitch.x) : int(items.size());
    const int perRow = std::max(columns > 0 ? columns : fitting, 1);

    std::vector<Area> cells;
    for (int i = 0; i < int(items.size()); i++) {
        // `rows` wins over `columns`: with 3 rows, item 4 lands in column 1, row 1, counting from
        // 0.
        const Vec2 place = rows > 0 ? Vec2(i / rows, i % rows) : Vec2(i % perRow, i / perRow);
        cells.push_back({place * pitch, place * pitch + size});
    }
    return cells;
}
