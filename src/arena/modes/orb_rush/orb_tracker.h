#pragma once

#include "foundation/objects/scene_singleton.h"

class OrbCarrier;

namespace ZadozEzar {

/// The win rule of Orb Rush: a side that holds ten orbs through a countdown wins. When the clock
/// runs out, the side with more wins, and a tie goes to the player.
class OrbTracker : public SceneSingleton<OrbTracker> {
public:
    enum class State { NEUTRAL, COUNTING_DOWN, GAME_OVER };

    static constexpr int kOrbsToWin = 10;

    int secondsToVictory = 10;
    FIELDS(secondsToVictory)

    // These three do nothing, or answer false, in a scene without a tracker.
    /// The local player's team; every other is the opposing side.
    static void SetTeamID(int team);
    static void Subscribe(Ref<OrbCarrier> orbCarrier);
    /// Whether a team leads by at least this many orbs.
    static bool IsTeamWinning(int targetID, int orbDifferences);
    /// The seconds of the countdown, as the server counts them online.
    static void SetNetworkCountdownTime(int seconds) { Instance()->networkCountdownTime = seconds; }

    State CurrentState() const { return state; }

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void _Subscribe(Ref<OrbCarrier> orbCarrier);
    void UpdateState();
    void CountDown();
    void SumTeamOrbs();
    void TimeOver();
    void MatchEnd(const std::string& reason, bool isWin);
    static bool isShowTutorial();
    void ShowTutorial();
    void DoTutorial(Ref<OrbCarrier> carrier, int count);

    int teamID = 0;
    State state = State::NEUTRAL;
    std::vector<Ref<OrbCarrier>> carriers;
    Ref<OrbCarrier> localPlayer;
    int myTeamOrbs = 0;
    int oppTeamOrbs = 0;
    /// Whose countdown is running.
    bool isMyTeamWinning = false;
    double countDownStartTimeStamp = 0;
    int networkCountdownTime = 0;
};

}  // namespace ZadozEzar
