#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

class Entity;

/// One finger's gesture so far. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    /// The movement since the last event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The topmost object under the finger, if any: where it was pressed until it lifts.
    Ref<Entity> over;
    bool isDragging = false;
};

/// A finger is captured by the nearest handlers on or above what it pressed, until it lifts.
/// A handler's own rectangle takes touches even without a graphic.
class IPointerHandler {
public:
    /// False lets touches go on to the handlers above.
    virtual bool WantsPointer() const { return true; }

protected:
    ~IPointerHandler() = default;
};

class IPressHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also comes, without a click, when another object takes the gesture over as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows pointer-up if the finger lifted over this object, and comes before end-drag.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IDragHandler : public virtual IPointerHandler {
public:
    /// Comes once the finger has moved past `EventSystem::kDragThreshold`.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};
