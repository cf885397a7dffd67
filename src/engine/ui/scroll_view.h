#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

class Rect;

/// Lets fingers and the wheel move `content` behind this object's rectangle, with inertia and a
/// springy edge. The content is a child whose anchor and pivot are `TopLeft`. Along an axis on
/// which it is no larger than the view, it stays where it was put.
class ScrollView : public Clip, public IPressHandler, public IDragHandler {
public:
    Ref<Rect> content;
    bool horizontal = false;
    bool vertical = true;
    FIELDS(content, horizontal, vertical)

    /// In canvas units a second.
    Vec2 velocity{0};

    Vec2 ViewportSize() const;
    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Notches of the wheel, which also move a view that only scrolls sideways.
    void Scroll(Vec2 notches);

    bool WantsPointer() const override { return FreeAxes() != Vec2(0); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void OnLateFrame() override;
    /// The anchored positions between which the content covers the view.
    Area Range() const;
    /// 1 on each axis that can scroll now, else 0.
    Vec2 FreeAxes() const;
    void Coast(float seconds);

    std::optional<int> finger;
    /// Where the finger would have the content, were there no edges.
    Vec2 pulledTo{0};
    Vec2 lastPosition{0};
};
