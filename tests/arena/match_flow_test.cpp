/*
 * Plays matches to their end and checks the clock, the orb countdown, score submission and the
 * time scale. Orbs handed to characters decide who leads, GameStateManager ends the match, and the
 * way out then depends on whether the score reached the backend. Game over stops time, so the
 * tests of leaving also check that it runs again. The last test plays whole maps on autopilot and
 * listens to the log.
 */
#include "analytics/game/player_session_record.h"
#include "arena/match/game_clock.h"
#include "arena/match/game_end_hook_respond.h"
#include "arena/match/game_state_manager.h"
#include "arena/modes/orb_rush/orb_tracker.h"
#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "foundation/game_globals.h"
#include "foundation/game_room_settings.h"
#include "foundation/sound/sound_manager.h"
#include "realtime/match/multiplayer_controller.h"
#include "services/cloud/local/local_backend.h"
#include "support/arena_test.h"

namespace {

using testing::ElementsAre;
using ZadozEzar::OrbTracker;

class MatchFlowTest : public ArenaTest {
protected:
    /// Leads the way out to an empty scene, so that the result screens play no part.
    void OpenMatch() {
        OpenArena();
        GameStateManager::SetResultSceneName(kEmptyScene);
    }
    void UntilGameOver(double patience) {
        rig->Until(GameStateManager::IsGameOver, "the end of the match", patience);
    }
};

TEST_F(MatchFlowTest, TheClockRunsFromTheBannerThroughThePhasesAndATieIsAWin) {
    OpenMatch();
    std::vector<std::pair<int, int>> phases;
    GameStateManager::OnPhaseChange().Add(
        player, [&](int phase) { phases.emplace_back(phase, GameClock::SecondsLeft()); });
    GiveOrbs(allies[0], 7);
    GiveOrbs(enemies[0], 7);

    rig->Wait(4.5);
    EXPECT_TRUE(rig->Shows("2:00"));
    // SecondsLeft includes the 30 seconds of sudden death, which the display leaves out until they
    // begin. So 150 shows as 2:00 and 30 as 0:00, after which the display counts down again from
    // 0:30.
    rig->Until([] { return GameClock::SecondsLeft() == 30; }, "sudden death", 130);
    EXPECT_TRUE(rig->Shows("0:00"));
    rig->Wait(1.1);
    EXPECT_TRUE(rig->Shows("0:29"));
    // Each pair holds the phase and the seconds left when it began.
    EXPECT_THAT(phases, ElementsAre(std::pair(2, 90), std::pair(3, 30)));
    EXPECT_EQ(SoundManager::Instance()->ActiveBGM()->pitch, 1.2F);

    UntilGameOver(31);
    EXPECT_EQ(GameGlobals::placement, 1);
    EXPECT_EQ(Time::Scale(), 0);
    rig->UntilText("MATCH OVER");
    rig->UntilScene(kEmptyScene);
    EXPECT_GT(Content::Load<GameEndHookRespond>("values/match/game_end")->mmrOffset, 0);
}

TEST_F(MatchFlowTest, TenOrbsMustBeHeldThroughAWholeCountdown) {
    OpenMatch();
    // The orbs of a team are added up, so 6 and 4 reach the ten that start a countdown.
    GiveOrbs(player, 6);
    GiveOrbs(allies[0], 4);
    rig->Wait(3);
    // Twelve orbs do not take the lead from a team that still holds its ten.
    GiveOrbs(enemies[0], 12);
    rig->Wait(3);
    EXPECT_TRUE(rig->Shows("Blue Team Winning!"));
    EXPECT_TRUE(OrbTracker::IsTeamWinning(2, 2));
    EXPECT_FALSE(OrbTracker::IsTeamWinning(2, 3));

    // GiveOrbs sets the count rather than adding to it: the player's team drops to 5 + 4 = 9 and
    // loses the lead. The enemies then need a countdown of their own, about ten seconds, with
    // nothing carried over from the six already run.
    GiveOrbs(player, 5);
    rig->Wait(9.8);
    EXPECT_TRUE(rig->Shows("Red Team Winning!"));
    EXPECT_FALSE(GameStateManager::IsGameOver());
    UntilGameOver(0.5);
    EXPECT_EQ(GameGlobals::placement, 2);
    const auto records = Content::Load<PlayerSessionRecordValues>("values/player_session_records");
    EXPECT_EQ(records->value[GameRoomSettings::s_localRoomPlayerID]->value.orbCount, 5);
}

TEST_F(MatchFlowTest, TheResultsWaitUntilTheScoreIsSubmitted) {
    OpenMatch();
    rig->Backend().FailNext("batch.GameEnd");
    GameGlobals::placement = 2;
    int defeats = 0;
    GameStateManager::Instance()->onDefeat.Add(player, [&] { ++defeats; });
    GameStateManager::GameOver();
    // The second call must not announce the defeat again.
    GameStateManager::GameOver();
    EXPECT_EQ(defeats, 1);
    // Only the next submission fails, so Retry succeeds. Retry can still be tapped after five
    // seconds, which shows that the match has not moved on by itself.
    Play("until text Failed to submit score!\nwait 5\ntap Retry");
    rig->UntilScene(kEmptyScene);
}

TEST_F(MatchFlowTest, GivingUpOnTheScoreStartsTimeAgain) {
    OpenMatch();
    rig->Backend().FailNext("batch.GameEnd");
    GameGlobals::placement = 2;
    GameStateManager::GameOver();
    Play("until text Failed to submit score!\ntap Exit\nuntil scene Splash Scene");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MatchFlowTest, LeavingInSlowMotionStartsTimeAgain) {
    OpenMatch();
    Time::SetScale(0.1F);
    GameStateManager::Instance()->exitButton->Click();
    // The scale is checked while the scene change is still under way, so time must restart with
    // the click and not with the new scene.
    EXPECT_TRUE(Scenes::IsBusy());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MatchFlowTest, OnlineTheServerKeepsTheTimeAndItsVerdictStands) {
    OpenMatch();
    MultiplayerController::Instance()->gameStatus = MultiGameStatus::PLAYING;
    GiveOrbs(player, 10);
    OrbTracker::SetNetworkCountdownTime(77);
    // Twelve seconds would be enough for a local countdown to finish with ten orbs, yet the text
    // stays at the 77 that was set and the clock at 150.
    rig->Wait(12);
    EXPECT_TRUE(rig->Shows("77"));
    EXPECT_EQ(GameClock::SecondsLeft(), 150);
    // The tick carries elapsed seconds: 150 - 200 = -50. Even below zero the clock does not end an
    // online match.
    GameClock::_NetworkTimeTick(200);
    EXPECT_EQ(GameClock::SecondsLeft(), -50);
    EXPECT_FALSE(GameStateManager::IsGameOver());

    // The player's team holds the winning orbs, so a placement worked out locally would replace
    // this 2.
    GameGlobals::placement = 2;
    GameStateManager::GameOver();
    rig->Wait(0.5);
    EXPECT_EQ(GameGlobals::placement, 2);
    EXPECT_TRUE(rig->Shows("MATCH OVER"));
}

using PlainMatchTest = GameTest;

TEST_F(PlainMatchTest, WarnsOfNothingThroughHazardsBotsAndTheEnd) {
    // Gas, spikes and bots that run out of objectives in each, and three kinds of end.
    std::vector<std::string> warnings;
    Log::Observe([&](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Warning) {
            warnings.emplace_back(line);
        }
    });
    for (const char* map : {"GameScene_BattleRoyale", "GameScene_Payload", "GameScene_RPS"}) {
        Play(Format("match {0}\nautopilot 600", map));
        // A failed expectation lets the loop go on, so the remaining maps are still played and the
        // observer is still removed.
        EXPECT_THAT(warnings, testing::IsEmpty()) << map;
        warnings.clear();
    }
    // The observer refers to the local vector and must be gone before that vector is destroyed.
    Log::Observe({});
}

}  // namespace
