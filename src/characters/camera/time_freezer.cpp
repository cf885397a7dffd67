/*
 * Changes the global time scale, through a chain of tweens or a timed full stop. Both run on real
 * time, since scaled time would stand still at 0.
 */
#include "characters/camera/time_freezer.h"

#include "engine/content/register.h"

REGISTER(TimeFreezer)

void TimeFreezer::DoSlow(std::vector<TimeSlowFX> timeSlowFXes, int index) {
    if (!isActive || index >= std::ssize(timeSlowFXes)) {
        return;
    }
    // Copied out before the next line moves the list away.
    const TimeSlowFX step = timeSlowFXes[index];
    const auto next = [this, steps = std::move(timeSlowFXes), index] { DoSlow(steps, index + 1); };
    Tween::Cancel(curr);
    curr = Tween::Value(Time::Scale(), step.TimeScale, step.Duration, {this, Time::SetScale})
               .Eased(step.Ease)
               .Unscaled()
               .OnComplete({this, next});
}

void TimeFreezer::Freeze(float duration) {
    // Refuses to start while time stands still, because Freezing would then save 0 as the scale to
    // restore.
    if (isActive && Time::Scale() > 0) {
        freeze = StartRoutine(Freezing(duration));
    }
}

Routine TimeFreezer::Freezing(float duration) {
    const float scale = Time::Scale();
    Time::SetScale(0);
    co_await RealSeconds(duration);
    Time::SetScale(scale);
}

void TimeFreezer::StopTween() {
    TimeFreezer& freezer = *Instance();
    // Also makes later slow-downs and freezes do nothing, and keeps OnDestroy from resetting the
    // scale.
    freezer.isActive = false;
    Tween::Cancel(freezer.curr);
    freezer.StopRoutine(freezer.freeze);
}

void TimeFreezer::OnDestroy() {
    // A scene that is left in mid-slow-motion must not hand it on to the next.
    if (isActive && (curr != -1 || freeze != 0)) {
        Time::SetScale(1);
    }
    SceneSingleton::OnDestroy();
}
