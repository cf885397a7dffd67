/*
 * Moves a content rectangle behind a view by finger, wheel or given position, and lets it coast
 * and spring back once released. While a finger holds it, the drag handlers place the content and
 * the late frame measures its speed into `velocity`; with no finger down, `Coast` spends that
 * speed. `Range` supplies the limits for these movements and needs `content` to be set. `FreeAxes`
 * serves as a 0 or 1 mask, so that an axis with nothing to scroll keeps its position.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/content/register.h"
#include "engine/ui/rect.h"

REGISTER(ScrollView)

namespace {

// Rates are per second: something decays to a third in 1 / rate seconds.
constexpr float kFrictionRate = 2.5F;
// Replaces friction beyond an edge, so that leftover speed soon stops working against the spring.
constexpr float kBrakeRate = 30;
constexpr float kSpringRate = 12;
/// How quickly the measured speed follows the finger; lower would fling after a finger has rested.
constexpr float kSpeedTrackingRate = 25;
/// In canvas units.
constexpr float kFurthestOverpull = 220;
constexpr float kUnitsPerNotch = 160;
constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.5F;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// For content smaller than the view the bounds are swapped, and keep it inside instead.
Vec2 Clamped(Vec2 position, const Area& range) {
    return glm::clamp(position, glm::min(range.min, range.max), glm::max(range.min, range.max));
}

}  // namespace

Vec2 ScrollView::ViewportSize() const {
    return Rect::AreaOf(*entity).Size();
}

// With a view from 0 to 100, content from 0 to 300 and no anchor offset, an axis runs from -200 to
// 0. Smaller content puts min above max and makes the size negative, which `FreeAxes` reads as not
// scrollable.
Area ScrollView::Range() const {
    const Area view = Rect::AreaOf(*entity);
    const Area own = content->LocalArea();
    const Vec2 anchor = Vec2(content->GetEntity()->LocalPosition()) - content->AnchoredPosition();
    return {view.max - own.max - anchor, view.min - own.min - anchor};
}

Vec2 ScrollView::FreeAxes() const {
    const Vec2 travel = content ? Range().Size() : Vec2(0);
    return {horizontal && travel.x > kRestingDistance, vertical && travel.y > kRestingDistance};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Area range = Range();
    // The lower bound of 1 avoids a division by zero; the mask then reports 0 for an axis that
    // cannot scroll.
    return (range.max - content->AnchoredPosition()) / glm::max(range.Size(), 1.0F) * FreeAxes();
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    velocity = Vec2(0);
    const Vec2 wanted = Range().At(1.0F - position);
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), wanted, FreeAxes()));
}

void ScrollView::Scroll(Vec2 notches) {
    velocity = Vec2(0);
    const Vec2 step = vertical ? -notches : Vec2(notches.y - notches.x, 0);
    const Vec2 position = content->AnchoredPosition();
    const Vec2 wanted = Clamped(position + step * kUnitsPerNotch, Range());
    content->SetAnchoredPosition(glm::mix(position, wanted, FreeAxes()));
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    finger = event.finger;
    pulledTo = lastPosition = content->AnchoredPosition();
    velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (finger != event.finger) {
        return;
    }
    pulledTo += event.delta / Canvas::ScaleFactor();
    const Vec2 edge = Clamped(pulledTo, Range());
    const Vec2 beyond = pulledTo - edge;
    // Follows at half the finger's pace at first and nears 220 units however far it goes: 440
    // beyond the edge gives 440 / (2 + 2) = 110.
    const Vec2 stretched = edge + beyond / (2.0F + glm::abs(beyond) / kFurthestOverpull);
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), stretched, FreeAxes()));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (finger == event.finger) {
        finger.reset();
    }
}

void ScrollView::OnDisable() {
    finger.reset();
    velocity = Vec2(0);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) {
        return;
    }
    if (!finger) {
        Coast(seconds);
        return;
    }
    const Vec2 position = content->AnchoredPosition();
    const Vec2 speed = (position - std::exchange(lastPosition, position)) / seconds;
    // Weighted by elapsed time, so that the smoothing does not depend on the frame rate. A resting
    // finger measures 0, which wears down the old speed before release.
    velocity = glm::mix(speed, velocity, Decay(kSpeedTrackingRate, seconds));
}

void ScrollView::Coast(float seconds) {
    const Vec2 start = content->AnchoredPosition();
    const Vec2 moved = start + velocity * seconds;
    const Vec2 edge = Clamped(moved, Range());
    Vec2 position = start;
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? horizontal : vertical)) {
            continue;
        }
        // In a frame of 1/60 s, 100 units past the edge shrink to about 82. Inside the range this
        // is exactly 0, which selects friction below.
        const float beyond = (moved[axis] - edge[axis]) * Decay(kSpringRate, seconds);
        position[axis] = edge[axis] + (std::abs(beyond) < kRestingDistance ? 0 : beyond);
        velocity[axis] *= Decay(beyond == 0 ? kFrictionRate : kBrakeRate, seconds);
        if (std::abs(velocity[axis]) < kRestingSpeed) {
            velocity[axis] = 0;
        }
    }
    if (position != start) {
        content->SetAnchoredPosition(position);
    }
}
