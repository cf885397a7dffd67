/*
 * Keeps the seconds left and the seconds played, and announces both at each tick. Offline a
 * routine steps them by one; online the server's played time sets them, and the seconds left
 * follow from the match's full length.
 */
#include "arena/match/game_clock.h"

#include "arena/hud/clock_huds.h"
#include "engine/content/register.h"
#include "foundation/data/game_clock_settings.h"
#include "foundation/online_match.h"

REGISTER(GameClock)

void GameClock::OnEnable() {
    GameObjectivesHUD::OnFinish().Add(this, &GameClock::BeginCountDown);
}

void GameClock::OnDisable() {
    if (GameObjectivesHUD::instance) {
        GameObjectivesHUD::OnFinish().Remove(this);
    }
}

void GameClock::OnStart() {
    if (!settings) {
        return;
    }
    defaultSeconds = settings->sessionInSeconds;
    secondsLeft = defaultSeconds;
    GameClockHUD::Set(secondsLeft);
}

void GameClock::BeginCountDown() {
    // Without this, a second call would leave two routines running, and the clock would lose two
    // seconds in one.
    StopCountDown();
    StartRoutine(CountDown());
}

Routine GameClock::CountDown() {
    while (!OnlineMatch::IsPlayingMulti()) {
        co_await Seconds(1);
        --secondsLeft;
        ++secondsAccumulate;
        Announce();
        if (secondsLeft <= 0) {
            co_return;
        }
    }
}

// Both grow together so that a later network tick keeps the extension: 120 plus 30 makes 150, and
// 100 seconds played then leave 50.
void GameClock::IncreaseDuration(int amount) {
    secondsLeft += amount;
    defaultSeconds += amount;
}

void GameClock::NetworkTimeTick(int accumulateTime) {
    secondsAccumulate = std::max(0, accumulateTime);
    secondsLeft = defaultSeconds - secondsAccumulate;
    Announce();
}

void GameClock::Announce() {
    onTimeTick.Raise(secondsLeft);
    onTimeAccumulate.Raise(secondsAccumulate);
    GameClockHUD::Set(secondsLeft);
    if (secondsLeft <= 0) {
        onTimeUp.Raise();
    }
}
