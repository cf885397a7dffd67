#pragma once

#include "engine/core/ease.h"
#include "engine/scene/component.h"

class Rect;
class ScrollView;

/// Scrolls a target to the middle of a scroll view, as far as the content reaches.
struct ScrollRectSnapper {
    enum class Mode : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    float duration = 0.4F;
    OptionalRef<ScrollView> scrollRect;
    Mode mode = Mode::None;
    Ease type = Ease::OutCubic;
    OptionalRef<Rect> target;
    FIELDS(duration, scrollRect, mode, type, target)

    void SetTarget(Ref<Rect> newTarget) { target = newTarget; }
    /// Screens wait for `onComplete` with their input off, so it runs even with nothing to scroll.
    void Snap(Callback<> onComplete = {}) const;
};

/// Centres a scroll view's content, once it has been filled, if it is too narrow to scroll.
class ScrollRectContent : public Component {
private:
    void OnStart() override { StartRoutine(AlignWhenFilled()); }
    Routine AlignWhenFilled();
};
