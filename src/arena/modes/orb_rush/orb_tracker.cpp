/*
 * Adds up the orbs that subscribed carriers hold on each side, every frame, and drives the match
 * through neutral, countdown and game over from those totals. A finished countdown and an expired
 * clock both leave through MatchEnd. Online, MatchEnd only records the result, and the state
 * reaches game over once GameStateManager reports it. Orb count events from the carriers also
 * drive the tutorial hints of the local player.
 */
#include "arena/modes/orb_rush/orb_tracker.h"

#include "analytics/game/session_recorder.h"
#include "arena/hud/clock_huds.h"
#include "arena/hud/in_game_tutorial.h"
#include "arena/hud/team_orb_tracker_hud.h"
#include "arena/match/game_clock.h"
#include "arena/match/game_state_manager.h"
#include "arena/orbs/orb_carrier.h"
#include "backend/viewers/user_characters_viewer.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/game_globals.h"
#include "foundation/online_match.h"

REGISTER(ZadozEzar::OrbTracker)

namespace ZadozEzar {
namespace {

using Tutorial::InGameTutorial;

constexpr int kTutorialGames = 3;
constexpr int kLastHint = 3;

// The cast avoids integer division: 4 orbs give 0.4, and 13 are capped at 1.
float ShareOfGoal(int orbs) {
    return std::min(1.0F, float(orbs) / OrbTracker::kOrbsToWin);
}

}  // namespace

void OrbTracker::SetTeamID(int team) {
    if (instance) {
        instance->teamID = team;
    }
}

void OrbTracker::Subscribe(Ref<OrbCarrier> orbCarrier) {
    if (instance && orbCarrier) {
        instance->_Subscribe(orbCarrier);
    }
}

bool OrbTracker::IsTeamWinning(int targetID, int orbDifferences) {
    if (!instance) {
        return false;
    }
    const int myLead = instance->myTeamOrbs - instance->oppTeamOrbs;
    const int lead = targetID == instance->teamID ? myLead : -myLead;
    // With 7 orbs against 4, the local team leads by 3 and any other team by -3. A tie is never a
    // lead, even when orbDifferences is 0.
    return lead > 0 && lead >= orbDifferences;
}

void OrbTracker::_Subscribe(Ref<OrbCarrier> orbCarrier) {
    // Done before the duplicate check, so subscribing again can still set the local player.
    if (orbCarrier->IsLocalPlayer() == true) {
        localPlayer = orbCarrier;
    }
    // A carrier listed twice would have its orbs counted twice.
    if (std::ranges::count(carriers, orbCarrier) > 0) {
        Log::Info(orbCarrier->Name() + " already subscribed");
        return;
    }
    carriers.push_back(orbCarrier);
    orbCarrier->OnOrbCountChangedEvent.Add(this, &OrbTracker::DoTutorial);
}

void OrbTracker::OnEnable() {
    GameClock::OnTimeUp().Add(this, &OrbTracker::TimeOver);
    if (isShowTutorial()) {
        GameObjectivesHUD::OnFinish().Add(this, &OrbTracker::ShowTutorial);
    }
}

void OrbTracker::OnDisable() {
    if (GameClock::instance) {
        GameClock::OnTimeUp().Remove(this);
    }
}

void OrbTracker::OnFrame() {
    // Runs before the new sum, so the state is judged on the totals of the previous frame, while
    // the HUD gets the fresh ones.
    UpdateState();
    SumTeamOrbs();
    TeamOrbTrackerHud::Refresh(myTeamOrbs, oppTeamOrbs, ShareOfGoal(myTeamOrbs),
                               ShareOfGoal(oppTeamOrbs));
}

void OrbTracker::SumTeamOrbs() {
    myTeamOrbs = 0;
    oppTeamOrbs = 0;
    for (const Ref<OrbCarrier>& carrier : carriers) {
        if (carrier) {
            (carrier->TeamId() == teamID ? myTeamOrbs : oppTeamOrbs) += carrier->OrbCount();
        }
    }
}

void OrbTracker::UpdateState() {
    // Online it is the server that ends the match, and its verdict must stand.
    if (GameStateManager::IsGameOver()) {
        state = State::GAME_OVER;
    }
    if (state == State::COUNTING_DOWN) {
        CountDown();
    } else if (state == State::NEUTRAL && std::max(myTeamOrbs, oppTeamOrbs) >= kOrbsToWin) {
        // If both sides reach ten in the same frame, the countdown goes to the local team.
        isMyTeamWinning = myTeamOrbs >= kOrbsToWin;
        state = State::COUNTING_DOWN;
        countDownStartTimeStamp = Time::PreciseNow();
        InGameTutorial::SetIsActive(false);
    }
}

void OrbTracker::CountDown() {
    // Started at 100.0 and read at 103.4, a ten second countdown has 6.6 left, which is shown as 7
    // offline.
    const float secondsLeft =
        float(secondsToVictory - (Time::PreciseNow() - countDownStartTimeStamp));
    const bool isOnline = OnlineMatch::IsPlayingMulti();
    CountDownCanvas::Show(isMyTeamWinning,
                          isOnline ? networkCountdownTime : CeilToInt(secondsLeft));
    if (secondsLeft <= 0) {
        MatchEnd("candies", isMyTeamWinning);
    }
    const int held = isMyTeamWinning ? myTeamOrbs : oppTeamOrbs;
    // Offline, MatchEnd has already moved the state on, so orbs dropped in the final frame can't
    // undo the win. A cancelled countdown starts again from its full length.
    if (state == State::COUNTING_DOWN && held < kOrbsToWin) {
        CountDownCanvas::Hide();
        state = State::NEUTRAL;
        InGameTutorial::SetIsActive(true);
    }
}

void OrbTracker::TimeOver() {
    if (!GameStateManager::IsGameOver()) {
        MatchEnd("timer", myTeamOrbs >= oppTeamOrbs);
    }
}

void OrbTracker::MatchEnd(const std::string& reason, bool isWin) {
    SessionRecorder::SetGameOverReason(reason);
    GameGlobals::placement = isWin ? 1 : 2;
    SessionRecorder::SetCandiesHeld(localPlayer ? localPlayer->OrbCount() : 0);
    // Online the state stays as it is, so CountDown keeps running until the game is reported over.
    if (OnlineMatch::IsPlayingMulti()) {
        return;
    }
    state = State::GAME_OVER;
    InGameTutorial::SetIsActive(false);
    GameClock::s_StopCountDown();
    GameStateManager::GameOver();
}

bool OrbTracker::isShowTutorial() {
    return BackendSystem::UserCharactersViewer::GetTotalOrbRushGamePlayed() < kTutorialGames;
}

void OrbTracker::ShowTutorial() {
    InGameTutorial::Show("KEY_1");
    // Unhooks itself, so the opening hint comes up once.
    GameObjectivesHUD::OnFinish().Remove(this);
}

void OrbTracker::DoTutorial(Ref<OrbCarrier> carrier, int count) {
    if (carrier != localPlayer || !isShowTutorial()) {
        return;
    }
    if (count <= 0) {
        InGameTutorial::Hide();
    } else {
        // One orb shows KEY_1, two show KEY_2, and three or more stay on KEY_3.
        InGameTutorial::Show(Format("KEY_{0}", std::min(count, kLastHint)));
    }
    Log::Info("DoTutorial END");
}

}  // namespace ZadozEzar
