#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

/// A component that knows how much room it needs, for a `Rect` whose size is `fit`.
class IMeasurable {
public:
    /// A side of `known` is the length already settled, or 0.
    virtual Vec2 Measure(Vec2 known) const = 0;

protected:
    ~IMeasurable() = default;
};

/// An object's rectangle within its parent's, in canvas units, y up:
///
///     Rect: {anchor: TopRight, at: [-24, -24], size: [300, 88]}
///
/// The entity's position is the pivot. Moving, turning and scaling the entity, by hand or by tween,
/// just works, and a move is kept as an offset from the anchor. On a screen canvas, world positions
/// are screen pixels. An object without a `Rect` has its parent's rectangle.
class Rect : public Component {
public:
    FIELDS(anchor, at, size, margin, pivot, floating, home)

    Vec2 Size() const { return LocalArea().Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// The anchored side stays where it is. On a template, too, `Size` gives what is set in units.
    void SetSize(Vec2 units);
    void SetWidth(float units);
    void SetHeight(float units);
    /// Makes the width (axis 0) or height (axis 1) a share of the parent's.
    void SetShare(int axis, float share);

    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// As fractions of the parent's rectangle.
    Vec2 Anchor() const { return anchor.point; }
    void SetAnchor(Vec2 point);
    /// As fractions of this rectangle, which stays where it is when the pivot changes.
    Vec2 Pivot() const { return pivot.point; }
    void SetPivot(Vec2 point);

    /// The rectangle in the entity's own space, in which the pivot is the origin.
    Area LocalArea() const;
    /// The same for any object below a canvas, with a `Rect` or without.
    static Area AreaOf(const Entity& entity);
    /// A screen point in the entity's own space. For screen canvases.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    /// Tells that what `fit` or a layout measured here has changed.
    void Invalidate() { Invalidate(*entity); }
    bool FitsContent() const { return size.fits.x || size.fits.y; }
    /// The size as written, which asking for it settles nothing.
    const Extent& WrittenSize() const { return size; }
    /// Settles every pending layout. It happens by itself before a frame is drawn or touched, and
    /// when a rectangle is asked for its size or position.
    static void SettleAll();

private:
    friend class Layout;
    friend class Canvas;

    void OnEnable() override;
    void OnDisable() override;

    /// The size in a room of the given size, margins not included.
    Vec2 SizeIn(Vec2 room) const;
    /// The rectangles as they stand, with layouts that are pending left so.
    static Area StandingArea(const Entity& entity);
    Area Room() const;
    Vec2 AnchorPosition() const;

    static void Invalidate(Entity& entity);
    static void NoticeTreeChanges();
    static void PlaceTree(const Entity& entity);
    static void PlaceChildren(const Entity& parent, const Area& area);
    void PlaceIn(const Area& room);
    void PlaceInCell(const Area& cell);
    void PlaceAs(const Area& area);

    Spot anchor;
    Vec2 at{0};
    Extent size;
    Insets margin;
    Spot pivot;
    /// Keeps out of the parent's layout, like a badge on a row.
    bool floating = false;
    /// Where the anchor last put the pivot. Not for content: it is listed so that copies get it.
    std::optional<Vec2> home;

    std::optional<Vec2> placedSize;
    const Entity* placedUnder = nullptr;
};
