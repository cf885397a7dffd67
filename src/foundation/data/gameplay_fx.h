#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ease.h"
#include "foundation/sound/vibration.h"

/// One step of a chain of changes to the time scale.
struct TimeSlowFX {
    /// A factor on the game's speed that this step eases to: 1 is normal, 0.1 a tenth. Near 0 a
    /// hit stops the match dead for as long as the chain lasts; near 1 it is not felt.
    float TimeScale = 0;
    /// Real seconds to ease there; 0 jumps. Above about half a second the slow motion drags on
    /// every hit; the whole chain should stay well under a second.
    float Duration = 0;
    ::Ease Ease = ::Ease::Linear;
    FIELDS(TimeScale, Duration, Ease)
};

/// One step of a chain of camera zooms.
struct ZoomFX {
    /// A factor on the camera's field of view as it was made: below 1 punches in, 1 returns.
    /// Below about 0.9 the players near the edge leave the picture; a chain should end at 1.
    float ZoomMultiplier = 1;
    /// Seconds to ease to it. Too short and the punch is a jump cut; too long and it reads as a
    /// slow zoom rather than a hit.
    float ZoomDuration = 0.5F;
    Ease ZoomType = Ease::Linear;
    FIELDS(ZoomMultiplier, ZoomDuration, ZoomType)
};

/// Jolts the camera along the ground, dying away over its duration.
class ScreenShakeFX : public Asset {
public:
    /// Swings over the whole shake, however long it is: not a rate a second. Below 1 the camera
    /// drifts rather than shakes; above about 8 in a short shake it only buzzes.
    float frequency = 0;
    /// Units that the camera moves at most in one frame, added up from frame to frame. Above about
    /// half a unit the picture jumps and the player loses their own character; below about 0.05 it
    /// is not seen.
    float magnitude = 0;
    /// Seconds. Above about half a second every hit blurs into the next; too short and the shake is
    /// a single twitch.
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
