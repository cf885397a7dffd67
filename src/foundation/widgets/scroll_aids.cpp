/*
 * Moves a scroll view's content in two ways: a tween that brings a target to the middle, and a
 * single placement once the content has been filled. Snap stops the view's own motion, takes a
 * clamped goal from SnappedPosition and tweens the anchored position towards it. AlignWhenFilled
 * lets two frames pass before it measures, then sets pivot and position together.
 */
#include "foundation/widgets/scroll_aids.h"

#include <algorithm>

#include "engine/content/register.h"
#include "engine/scene/tween.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

REGISTER(ScrollRectContent)

namespace {

using Mode = ScrollRectSnapper::Mode;

bool Has(Mode mode, Mode axis) {
    return (int(mode) & int(axis)) != 0;
}

/// The content's anchored position at which the target is in the middle of the view. Along an axis
/// on which the content cannot scroll, it stays.
Vec2 SnappedPosition(const ScrollView& view, const Rect& target, Mode mode) {
    const Vec2 viewSize = view.ViewportSize();
    const Vec2 travel = view.content->Size() - viewSize;
    const Vec2 place = view.content->GetEntity()->ToLocal(target.Position());
    Vec2 position = view.content->AnchoredPosition();
    // Negative travel means content narrower than the view. It is skipped because std::clamp needs
    // its lower bound not above its upper one.
    if (travel.x >= 0) {
        // With a view 400 wide, content 1000 wide and a target at 700, x is 200 - 700 = -500. A
        // target at 900 gives -700, which the clamp holds at -600.
        const float x = Has(mode, Mode::Horizontal) ? viewSize.x / 2 - place.x : position.x;
        position.x = std::clamp(x, -travel.x, 0.0F);
    }
    if (travel.y >= 0) {
        const float y = Has(mode, Mode::Vertical) ? -viewSize.y / 2 - place.y : position.y;
        position.y = std::clamp(y, 0.0F, travel.y);
    }
    return position;
}

}  // namespace

void ScrollRectSnapper::Snap(Callback<> onComplete) const {
    if (!target || !scrollRect || !scrollRect->content) {
        onComplete();
        return;
    }
    // Leftover scrolling speed would otherwise pull against the tween.
    scrollRect->velocity = Vec2(0);
    const Ref<Rect> content = scrollRect->content;
    const Vec3 from(content->AnchoredPosition(), 0);
    const Vec3 to(SnappedPosition(*scrollRect, *target, mode), 0);
    const auto move = [content](Vec3 position) { content->SetAnchoredPosition(position); };
    Tween::Value(from, to, duration, {content, move})
        .Eased(type)
        .Unscaled()
        .OnComplete(std::move(onComplete));
}

Routine ScrollRectContent::AlignWhenFilled() {
    co_await NextFrame();
    co_await NextFrame();
    const Ref<Rect> rect = Get<Rect>();
    const float room = Rect::AreaOf(*entity->Parent()).Width();
    // In a room of 500, content 300 wide gets pivot 0.5 and x 250, while content 800 wide gets
    // pivot 0 and x 0.
    const float pivot = rect->Width() > room ? 0 : 0.5F;
    rect->SetPivot({pivot, rect->Pivot().y});
    rect->SetAnchoredPosition({room * pivot, rect->AnchoredPosition().y});
}
