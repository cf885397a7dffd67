#pragma once

#include "foundation/objects/scene_singleton.h"

class GameClockSettings;

/// The match clock. It ticks once a game second from the end of the objectives banner; in an online
/// match it only repeats what the server says.
class GameClock : public SceneSingleton<GameClock> {
public:
    Ref<GameClockSettings> settings;
    FIELDS(settings)

    Event<> onTimeUp;
    /// Every tick raises the seconds left, and then the seconds played.
    Event<int> onTimeTick;
    Event<int> onTimeAccumulate;

    static Event<>& OnTimeUp() { return Instance()->onTimeUp; }
    static Event<int>& OnTimeTick() { return Instance()->onTimeTick; }
    static Event<int>& OnTimeAccumulate() { return Instance()->onTimeAccumulate; }
    static int SecondsLeft() { return Instance()->secondsLeft; }
    static void s_StopCountDown() { Instance()->StopCountDown(); }
    static void s_IncreaseDuration(int amount) { Instance()->IncreaseDuration(amount); }
    static void _NetworkTimeTick(int accumulateTime) {
        Instance()->NetworkTimeTick(accumulateTime);
    }

    void BeginCountDown();
    void StopCountDown() { StopAllRoutines(); }
    /// Shows from the next tick on.
    void IncreaseDuration(int amount);
    void NetworkTimeTick(int accumulateTime);

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    Routine CountDown();
    void Announce();

    int secondsLeft = 0;
    int secondsAccumulate = 0;
    /// The length of the match with its extensions.
    int defaultSeconds = 0;
};
