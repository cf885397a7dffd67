#pragma once

#include "engine/content/asset.h"
#include "engine/core/ease.h"

/// How a power pack hops out of its crate, and what it is worth.
class PowerPackData : public Asset {
public:
    float PackDropDuration = 0;
    float Height = 0;
    Ease TweenType = Ease::Linear;
    Ease UpTweenType = Ease::Linear;
    Ease DownTweenType = Ease::Linear;
    /// In character levels, for the pack's own stat.
    float PowerIncrement = 0;
    FIELDS(PackDropDuration, Height, TweenType, UpTweenType, DownTweenType, PowerIncrement)
};
