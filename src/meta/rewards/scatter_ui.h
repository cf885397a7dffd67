#pragma once

#include "engine/content/asset.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "meta/rewards/min_max_curve.h"

namespace TumboFray::UI::Scatter {

struct ScatterMotion {
    /// Over the motion's progress, from 0 to 1.
    MinMaxCurve alpha = 1;
    MinMaxCurve duration = 0.4F;
    FIELDS(alpha, duration)
};

class ScatterSettings : public Asset {
public:
    /// How far an icon bursts out, in canvas units.
    MinMaxCurve distance = 100;
    /// Seconds from one icon to the next; at least a frame.
    MinMaxCurve interval = 0.01F;
    /// Seconds that an icon hangs before it leaves for the goal.
    MinMaxCurve delay = 0.4F;
    /// Only its alpha counts: bursting out takes as long as the flight.
    ScatterMotion appear;
    ScatterMotion toGoal;
    FIELDS(distance, interval, delay, appear, toGoal)
};

struct MinMax {
    float min = 0.1F;
    float max = 0.4F;
    FIELDS(min, max)

    float Value() const { return Random::Range(min, max); }
};

/// Bursts icons out of its own position and flies them to a goal, so that a number can be counted
/// up as they arrive. Its children are the icons; more are copied from the first as needed.
/// Content places it as the template "menus/scatter".
class ScatterUI : public Component {
public:
    OptionalRef<ScatterSettings> settings;
    OptionalRef<Entity> goal;
    FIELDS(settings, goal)

    /// `onGoal` runs once for each icon that arrives.
    void Spawn(int amount, Callback<> onGoal = {});
    /// Hides the icons, and cancels every tween in the game, not just theirs.
    void Clear();
    /// For developers: starts afresh with this many icons.
    void Test(int count);

private:
    /// One icon's flight to the goal.
    struct ScatterProcess {
        Ref<Entity> icon;
        Vec3 goalPt{0};
        float duration = 0;
        float delay = 0;
        MinMaxCurve alpha;
        Callback<> onComplete;

        void Run() const;
    };

    void OnEnable() override;
    Routine SpawnAll(int amount, Callback<> onGoal);
    void SpawnOne(const Callback<>& onGoal);
    Ref<Entity> NextIcon();
    void HideIcons();
    const ScatterSettings& Settings() const;

    int spawned = 0;
};

}  // namespace TumboFray::UI::Scatter
