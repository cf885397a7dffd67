/*
 * Places rectangles from the top down: an anchor or a layout's cell gives an area in the parent's
 * space, which sets the entity's position and then becomes the room for its children. `Invalidate`
 * starts this at once, or queues the outermost layout involved in `pending`. `SettleAll` works
 * that queue off, after looking for entities that have changed parents, and `LocalArea` and
 * `AnchoredPosition` go through it first. `StandingArea` and `Room` do not settle, so the placing
 * code itself can use them.
 */
#include "engine/ui/rect.h"

#include <algorithm>
#include <utility>

#include "engine/content/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/layout.h"

REGISTER(Rect)

// Nothing here runs every frame: a rectangle is placed again only when something that it depends on
// has changed. That is at once where it is cheap, and deferred where a layout is involved, so that
// filling a list arranges it once.

namespace {

std::vector<Rect*> runningRects;
std::vector<Ref<Entity>> pending;
std::uint64_t seenTreeVersion = 0;

Ref<Canvas> RootCanvasOn(const Entity& entity) {
    const Ref<Canvas> canvas = entity.Get<Canvas>();
    return canvas && canvas->IsRoot() ? canvas : nullptr;
}

}  // namespace

void Rect::OnEnable() {
    runningRects.push_back(this);
    if (!placedSize || Layout::Arranges(*entity)) {
        Invalidate();
    }
}

void Rect::OnDisable() {
    std::erase(runningRects, this);
}

void Rect::SetSize(Vec2 units) {
    SetWidth(units.x);
    SetHeight(units.y);
}

void Rect::SetWidth(float units) {
    size.units.x = units;
    size.share.x = 0;
    size.fits.x = false;
    Invalidate();
}

void Rect::SetHeight(float units) {
    size.units.y = units;
    size.share.y = 0;
    size.fits.y = false;
    Invalidate();
}

void Rect::SetShare(int axis, float share) {
    size.units[axis] = 0;
    size.share[axis] = share;
    size.fits[axis] = false;
    Invalidate();
}

void Rect::SetAnchor(Vec2 point) {
    anchor.point = point;
    Invalidate();
}

void Rect::SetPivot(Vec2 point) {
    pivot.point = point;
    Invalidate();
}

Vec2 Rect::AnchorPosition() const {
    SettleAll();
    // With a share of 1, anchor and side at 0.5 and the pivot at 0, this gives 0.5 + (0 - 0.5) * 1
    // = 0, the low edge.
    const Area inner = margin.Shrink(Room());
    // A side that stretches has no one anchor; the pivot's own place on it counts.
    return inner.At(anchor.point + (pivot.point - anchor.side) * size.share);
}

Vec2 Rect::AnchoredPosition() const {
    const Vec2 origin = AnchorPosition();
    return home ? Vec2(entity->LocalPosition()) - origin : at;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    // In a scene, this gets the first placing done, and `at` used up, before the position is set.
    // A later first placing would add `at` on top of it.
    if (!home) {
        Invalidate();
    }
    entity->SetLocalPosition({AnchorPosition() + position, 0});
}

Area Rect::LocalArea() const {
    return AreaOf(*entity);
}

Area Rect::AreaOf(const Entity& entity) {
    SettleAll();
    return StandingArea(entity);
}

Area Rect::StandingArea(const Entity& entity) {
    if (const Ref<Rect> rect = entity.Get<Rect>()) {
        const Vec2 size = rect->placedSize ? *rect->placedSize : rect->SizeIn(rect->Room().Size());
        // The pivot is the origin: a width of 100 with the pivot at 0.25 runs from -25 to 75.
        return {-size * rect->pivot.point, size * (1.0F - rect->pivot.point)};
    }
    if (const Ref<Canvas> canvas = RootCanvasOn(entity)) {
        return canvas->LocalArea();
    }
    return entity.RawParent() ? StandingArea(*entity.RawParent()) : Area{};
}

Area Rect::Room() const {
    if (const Ref<Canvas> canvas = RootCanvasOn(*entity)) {
        return canvas->LocalArea();
    }
    return entity->RawParent() ? StandingArea(*entity->RawParent()) : Area{};
}

Vec2 Rect::ScreenToLocal(Vec2 screenPoint) const {
    return CanvasWalk::ScreenToLocal(*entity, screenPoint);
}

Vec2 Rect::SizeIn(Vec2 room) const {
    // Half of a room 400 wide with margins of 20 on both sides is 180. Margins wider than the room
    // count as no room, not as a negative length.
    const Vec2 known = size.units + size.share * glm::max(room - margin.Total(), 0.0F);
    const Ref<IMeasurable> content = FitsContent() ? entity->Get<IMeasurable>() : nullptr;
    return content ? glm::mix(known, content->Measure(known), size.fits) : known;
}

void Rect::Invalidate(Entity& entity) {
    if (entity.GetScene() == nullptr) {
        return;
    }
    Entity* top = &entity;
    // Climbs for as long as a layout places the entity, since a new size here can move its
    // siblings and resize what holds them.
    while (Layout::Arranges(*top)) {
        top = top->RawParent();
    }
    if (!top->Get<Layout>()) {
        PlaceTree(*top);
    } else if (std::ranges::find(pending, Ref<Entity>(top)) == pending.end()) {
        pending.emplace_back(top);
    }
}

void Rect::NoticeTreeChanges() {
    for (Rect* rect : runningRects) {
        if (rect->placedUnder != rect->entity->RawParent()) {
            rect->Invalidate();
        }
    }
    Layout::RebuildChanged();
}

void Rect::SettleAll() {
    // The version is stored before the search, so a nested call does not start it again.
    if (std::exchange(seenTreeVersion, Entity::TreeVersion()) != Entity::TreeVersion()) {
        NoticeTreeChanges();
    }
    // The queue is emptied before the work, so what is invalidated meanwhile waits in a new one.
    for (const Ref<Entity>& top : std::exchange(pending, {})) {
        if (top) {
            PlaceTree(*top);
        }
    }
}

void Rect::PlaceTree(const Entity& entity) {
    if (const Ref<Rect> rect = entity.Get<Rect>()) {
        rect->PlaceIn(rect->Room());
    } else {
        PlaceChildren(entity, StandingArea(entity));
    }
}

void Rect::PlaceChildren(const Entity& parent, const Area& area) {
    const Ref<Layout> layout = parent.Get<Layout>();
    if (layout && layout->IsEnabled()) {
        layout->Arrange(area);
    }
    for (const Entity* child : parent.RawChildren()) {
        const Ref<Rect> rect = child->Get<Rect>();
        if (!rect) {
            PlaceChildren(*child, area);
        } else if (!layout || !Layout::Arranges(*child)) {
            rect->PlaceIn(area);
        }
    }
}

void Rect::PlaceIn(const Area& room) {
    const Vec2 extent = SizeIn(room.Size());
    // In a room 1000 wide, a `TopRight` box of 300 starts at 1000 - 300 * 1 = 700.
    const Vec2 corner = margin.Shrink(room).At(anchor.point) - extent * anchor.side;
    PlaceAs({corner, corner + extent});
}

void Rect::PlaceInCell(const Area& cell) {
    // A layout has the last word on where its children are, so earlier moves are forgotten.
    home.reset();
    // With no home and a zero position, `PlaceAs` puts the entity at exactly its new home plus
    // `at`.
    entity->SetLocalPosition(Vec3(0));
    PlaceAs(margin.Shrink(cell));
}

void Rect::PlaceAs(const Area& area) {
    const Vec2 newHome = area.At(pivot.point);
    // Just the change of home is added, so a move survives: home 100, moved to 130, new home 200
    // gives 230.
    const Vec2 shift = home ? newHome - *home : newHome + at;
    if (shift != Vec2(0) && !RootCanvasOn(*entity)) {
        entity->SetLocalPosition(entity->LocalPosition() + Vec3(shift, 0));
    }
    home = newHome;
    placedSize = area.Size();
    placedUnder = entity->RawParent();
    PlaceChildren(*entity, {area.min - newHome, area.max - newHome});
}
