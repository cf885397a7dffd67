#pragma once

#include "engine/scene/component.h"

/// A bar whose children are its segments. A grid on its object places them once and is then
/// switched off, so that they keep their places while others are hidden.
class SegmentedBarHUD : public Component {
public:
    /// Shows this many segments.
    void Change(int value);
    /// Shows every segment that begins below this share of the bar.
    void Change(float value);

private:
    void OnStart() override { StartRoutine(FreezeLayout()); }
    Routine FreezeLayout();
};
