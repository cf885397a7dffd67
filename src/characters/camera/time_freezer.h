#pragma once

#include <vector>

#include "engine/scene/tween.h"
#include "foundation/data/gameplay_fx.h"
#include "foundation/objects/scene_singleton.h"

/// Hit-stops and slow motion, made by animating the time scale in real time.
class TimeFreezer : public SceneSingleton<TimeFreezer> {
public:
    /// The time scale stays at the last step's value, so a chain should end at 1. A new chain takes
    /// over from a running one.
    void TimeSlow(std::vector<TimeSlowFX> timeSlowFXes) { DoSlow(std::move(timeSlowFXes), 0); }
    void DoSlow(std::vector<TimeSlowFX> timeSlowFXes, int index);
    /// Stops time for this many real seconds.
    void Freeze(float duration);
    /// Leaves the time scale alone for the rest of the scene.
    static void StopTween();

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
    Routine Freezing(float duration);

    TweenId curr = -1;
    RoutineId freeze = 0;
    bool isActive = true;
};
