#pragma once

#include "engine/content/asset.h"
#include "engine/core/ease.h"

/// How bushes hide characters. Durations are in seconds.
class BrushData : public Asset {
public:
    float RevealRadius = 0;
    float HiderRadius = 0;
    /// The opacity of a bush that the player can see into.
    float BrushTranslucentVal = 0;
    /// The opacity of a character that is in a bush but can be seen.
    float CharTranslucentVal = 0;
    float FadeDuration = 0;
    /// How long a hit gives a hidden character away.
    float HitRevealDuration = 0;
    float HideDelayDuration = 0;
    Ease FadeTweenType = Ease::Linear;
    FIELDS(RevealRadius, HiderRadius, BrushTranslucentVal, CharTranslucentVal, FadeDuration,
           HitRevealDuration, HideDelayDuration, FadeTweenType)
};
