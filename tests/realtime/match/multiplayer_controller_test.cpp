/*
 * Feeds hand-made protocol messages straight into MultiplayerController, without a server, and
 * checks the participants, the host role, the start time, the events and the ticks that come of
 * them. Most cases begin with GuestsMatch, changing one field of it to show what that field
 * decides. The fixture works on the controller singleton, and the cases that depend on time
 * advance it with Run or with single engine steps.
 */
#include "realtime/match/multiplayer_controller.h"

#include "backend/backend_system.h"
#include "backend/records/user_game_modes.h"
#include "engine/core/format.h"
#include "foundation/game_room_settings.h"
#include "realtime/match/network_util.h"
#include "realtime/net/realtime.pb.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

Proto::PlayerInfo Participant(int id, int team = 0) {
    Proto::PlayerInfo info;
    info.set_playeridingame(id);
    info.set_team(team);
    return info;
}

/// A Payload match that participant 1 hosts, as participant 2 is told of it.
Proto::MatchResponse GuestsMatch() {
    Proto::MatchResponse match;
    match.set_servertime(TTimer::GetUTCTime());
    match.set_gamemode(2);
    match.set_hostid(1);
    // This id makes participant 2 the local player, and as it differs from the host's id the
    // client is a guest.
    match.set_playeridingame(2);
    *match.add_playerlist() = Participant(1, 0);
    *match.add_playerlist() = Participant(2, 1);
    return match;
}

class MultiplayerControllerTest : public EngineTest {
protected:
    Ref<MultiplayerController> match = MultiplayerController::Instance();
};

TEST_F(MultiplayerControllerTest, AdoptsOnlyAMatchThatWasFound) {
    Proto::MatchResponse refused = GuestsMatch();
    // The code is the one difference from the match adopted below, so it alone keeps the list
    // empty.
    refused.set_code(1);
    match->UpdateMatchInfo(refused);
    EXPECT_TRUE(match->NetPlayers.empty());

    match->UpdateMatchInfo(GuestsMatch());
    EXPECT_TRUE(match->GetNetPlayer(2)->IsLocalPlayer);
    EXPECT_EQ(match->CurNetPlayer->TeamID, 1);
    // This value counts teams from one, so TeamID 1 becomes 2.
    EXPECT_EQ(GameRoomSettings::clientTeamID(), 2);
    EXPECT_EQ(BackendSystem::UserGameModes().selected, "Payload");

    // An unknown number is still adopted as CurrentGameMode, while the selected mode keeps the
    // Payload of the match before.
    for (const int unknownMode : {7, -1}) {
        Proto::MatchResponse odd = GuestsMatch();
        odd.set_gamemode(unknownMode);
        match->UpdateMatchInfo(odd);
        EXPECT_EQ(match->NetPlayers.size(), 2U);
        EXPECT_EQ(match->CurrentGameMode, unknownMode);
        EXPECT_EQ(BackendSystem::UserGameModes().selected, "Payload");
    }
}

TEST_F(MultiplayerControllerTest, AGuestDrivesTheBotsAgainOnceTheMatchIsOver) {
    // A client without a match counts as host. It loses the role while it plays as a guest and has
    // it back at SWITCH_TO_LOCAL, before any Reset.
    EXPECT_TRUE(MultiplayerController::IsHostOfTheGame());
    match->UpdateMatchInfo(GuestsMatch());
    match->ChangeGameStatus(MultiGameStatus::PLAYING);
    EXPECT_FALSE(MultiplayerController::IsHostOfTheGame());

    match->ChangeGameStatus(MultiGameStatus::SWITCH_TO_LOCAL);
    EXPECT_TRUE(MultiplayerController::IsHostOfTheGame());
    match->Reset();
    EXPECT_TRUE(MultiplayerController::IsHostOfTheGame());
}

TEST_F(MultiplayerControllerTest, StartsAtTheServersMomentOnADeviceWhoseClockIsBehind) {
    Proto::MatchResponse found = GuestsMatch();
    found.set_servertime(TTimer::GetUTCTime() + 2000);
    match->UpdateMatchInfo(found);
    // The start is 3000 ms ahead of the device's clock but 1000 ms ahead of the server's. It must
    // come after one second, between the checks at 0.95 and 1.05, so the offset learned from
    // servertime has to be applied.
    match->ServerStartTime = found.servertime() + 1000;
    Run(0.95);
    EXPECT_FALSE(match->HasStartTimeCome());
    Run(0.1);
    EXPECT_TRUE(match->HasStartTimeCome());
}

TEST_F(MultiplayerControllerTest, AnnouncesEachChangeOfTheLobbyOnce) {
    std::vector<std::string> news;
    const auto note = [&](const char* what) {
        return [&, what](const NetPlayer& player) {
            // The size is read as the event fires: "join 0 of 1" means the participant is already
            // in the list, and "leave 0 of 1" that it has not been taken out yet.
            news.push_back(Format("{0} {1} of {2}", what, player.NetID, match->NetPlayers.size()));
        };
    };
    match->OnPlayerHasJoin.Add(match, note("join"));
    match->OnPlayerHasLeft.Add(match, note("leave"));
    match->OnPlayerReadyStatusChanged.Add(match, note("ready"));
    match->OnPlayerListChange.Add(match, [&] { news.emplace_back("list"); });

    match->AddNewPlayer(Participant(0));
    match->AddNewPlayer(Participant(0));
    Proto::PlayerReadyStatusResponse ready;
    // The message is still at its defaults, which name participant 0 as not ready. That is its
    // present state, so nothing is announced.
    match->ChangePlayerReadyStatus(ready);
    ready.mutable_player()->set_isready(true);
    match->ChangePlayerReadyStatus(ready);
    EXPECT_TRUE(match->GetNetPlayer(0)->IsReady);
    // Nobody has id 9, so neither a leave nor a list change is raised.
    match->RemovePlayer(Participant(9));
    match->RemovePlayer(Participant(0));

    EXPECT_THAT(news, ElementsAre("join 0 of 1", "list", "ready 0 of 1", "leave 0 of 1", "list"));
}

TEST_F(MultiplayerControllerTest, TicksAtMostOnceAFrameAndOnlyDuringPlay) {
    std::vector<int> ticks;
    match->OnTick.Add(match, [&](int tick) { ticks.push_back(tick); });
    match->ActiveTicking(10);
    Run(1);
    match->ChangeGameStatus(MultiGameStatus::PLAYING);
    // The long frame does not cause a burst of ticks: this step and the next bring just tick 11,
    // the first after the 10 given to ActiveTicking.
    engine->Step(0.2);
    engine->Step(0.05);
    EXPECT_THAT(ticks, ElementsAre(11));
    engine->Step(0.02);
    match->Reset();
    Run(1);
    EXPECT_THAT(ticks, ElementsAre(11, 12));
}

}  // namespace

namespace {

TEST_F(MultiplayerControllerTest, KeepsAtMostTenParticipantsWhateverTheServerSends) {
    Proto::MatchResponse crowded = GuestsMatch();
    // A repeated id, a negative one, 10 and a huge one are dropped although only two participants
    // are in, so it is the id and not a full list that keeps them out.
    for (const int id : {2, -1, 10, 1'000'000}) {
        *crowded.add_playerlist() = Participant(id);
    }
    match->UpdateMatchInfo(crowded);
    EXPECT_EQ(match->NetPlayers.size(), 2U);
    EXPECT_EQ(match->CurNetPlayer->NetID, 2);

    for (int id = -5; id < 1000; ++id) {
        match->AddNewPlayer(Participant(id));
    }
    EXPECT_EQ(match->NetPlayers.size(), 10U);
}

}  // namespace
