#pragma once

#include "engine/ui/rect.h"

/// Arranges the active children that have a `Rect`, in their order, and follows changes by itself.
/// With `size: fit` on its own `Rect`, it grows around them.
class Layout : public Component, public IMeasurable {
public:
    /// Call `Rebuild` after changing one of these from code.
    Insets padding;
    Vec2 spacing{0};
    /// Where the children gather when there is room to spare.
    Align align = Align::Center;
    FIELDS(padding, spacing, align)

    void Rebuild();
    Vec2 Measure(Vec2 known) const override;

protected:
    using Items = std::vector<Rect*>;

    /// Each item's cell, margins included, running right and down from the origin.
    /// A side of `room` is 0 when the layout is free to choose it.
    virtual std::vector<Area> Cells(const Items& items, Vec2 room) const = 0;

    /// The cells of a row (axis 0) or column (axis 1).
    std::vector<Area> LineCells(const Items& items, Vec2 room, int axis) const;
    static Vec2 OuterSize(const Rect& item, Vec2 room);

private:
    friend class Rect;

    void OnEnable() override;
    void OnDisable() override;
    static void RebuildChanged();
    /// Whether the entity's place is its parent's layout's to decide.
    static bool Arranges(const Entity& child);
    Items CurrentItems() const;
    void Arrange(const Area& area);

    Items arranged;
};

class Row : public Layout {
    std::vector<Area> Cells(const Items& items, Vec2 room) const override;
};

class Column : public Layout {
    std::vector<Area> Cells(const Items& items, Vec2 room) const override;
};

/// Equal cells, filled row by row; or column by column when `rows` is given.
class Grid : public Layout {
public:
    /// 0 takes the size of the first child.
    Vec2 cell{0};
    /// With neither given, a row holds as many cells as fit.
    int columns = 0;
    int rows = 0;
    FIELDS_WITH_BASE(Layout, cell, columns, rows)

private:
    std::vector<Area> Cells(const Items& items, Vec2 room) const override;
};
