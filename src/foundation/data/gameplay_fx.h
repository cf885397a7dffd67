#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ease.h"
#include "foundation/sound/vibration.h"

/// One step of a chain of changes to the time scale.
struct TimeSlowFX {
    float TimeScale = 0;
    /// In real seconds.
    float Duration = 0;
    ::Ease Ease = ::Ease::Linear;
    FIELDS(TimeScale, Duration, Ease)
};

/// One step of a chain of camera zooms.
struct ZoomFX {
    float ZoomMultiplier = 1;
    float ZoomDuration = 0.5F;
    Ease ZoomType = Ease::Linear;
    FIELDS(ZoomMultiplier, ZoomDuration, ZoomType)
};

class ScreenShakeFX : public Asset {
public:
    float frequency = 0;
    float magnitude = 0;
    float duration = 0;
    std::vector<ZoomFX> ZoomFXs;
    FIELDS(frequency, magnitude, duration, ZoomFXs)
};

/// How the screen and the device answer an event of the match.
class GameplayFX : public Asset {
public:
    std::vector<TimeSlowFX> timeSlowFXs;
    HapticKind hapticType = HapticKind::None;
    Vibration::Type vibration = Vibration::Type::None;
    OptionalRef<ScreenShakeFX> screenShake;
    FIELDS(timeSlowFXs, hapticType, vibration, screenShake)
};
