/*
 * Drives the client's lobby with single answers of a scripted server and checks the scene or the
 * match state that each leads to. Every case is a plain function over the fixture, and one
 * parameterised test runs them all from the table at the end. The fixture keeps the peer in the
 * lobby phase, so what moves the client on is the message that the case sends or provokes. The
 * outcome is read from the loaded scene and from the MultiplayerController singleton.
 */
#include "realtime/match/lobby_manager.h"

#include "engine/scene/scenes.h"
#include "foundation/scene_names.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/net/message_helper.h"
#include "realtime/net/realtime.pb.h"
#include "support/online_test.h"

namespace {

using Response = TFYServer::ResponseType;
using Request = TFYServer::RequestType;

// Declared ahead because LobbyCase holds a function that takes the fixture, while the fixture's
// own base class needs LobbyCase as its parameter type.
class LobbyMessageTest;

/// One answer of the server between the match request and the match, and what follows it.
struct LobbyCase {
    const char* name;
    void (*run)(LobbyMessageTest&);
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const LobbyCase& sample, std::ostream* out) {
    *out << sample.name;
}

/// A logged-in player on the landing page, before the small server's lobby, which holds.
class LobbyMessageTest : public OnlineMatchTest, public testing::WithParamInterface<LobbyCase> {
public:
    using OnlineMatchTest::Await;
    using OnlineMatchTest::peer;
    using OnlineMatchTest::Run;

    // Runs before the body of a case, so the hold is in place before the first match request goes
    // out.
    void SetUp() override { peer.HoldAt(LobbyPeer::Hold::LOBBY); }

    /// Asks for a match of the mode and waits in its lobby.
    void OpenLobby(int wireMode) {
        MessageHelper::SendMatchRequest("", "Tumbo", wireMode, -1, false);
        Await([] { return Scenes::IsLoaded("MultiplayerMatchmaking"); });
    }

    static MultiGameStatus Status() { return MultiplayerController::Instance()->gameStatus; }

    // The cases pass 1 or 2 for a refusal and 0 for a load that goes ahead. The map name matches
    // none of the scenes they wait for, so a scene they reach was not chosen by that name.
    static Proto::StartLoadingResponse Loading(int code) {
        Proto::StartLoadingResponse loading;
        loading.set_code(code);
        loading.set_mapname("anywhere");
        return loading;
    }
};

TEST_P(LobbyMessageTest, LeadsWhereItShould) {
    GetParam().run(*this);
}

void ARefusedLoadOfAPayloadIsPlayedAtHomeAsOrbRush(LobbyMessageTest& test) {
    test.OpenLobby(2);
    test.peer.Send(Response::START_LOADING_RESPONSE, LobbyMessageTest::Loading(2));
    test.Await([] { return Scenes::IsLoaded("GameScene_OrbRush"); });
    EXPECT_EQ(LobbyMessageTest::Status(), MultiGameStatus::LOCAL_GAME);
}

// Mode 1 keeps its own scene when it falls back to a local game, unlike mode 2 above, which
// changes to Orb Rush.
void ARefusedLoadOfABattleRoyaleIsPlayedAtHome(LobbyMessageTest& test) {
    test.OpenLobby(1);
    test.peer.Send(Response::START_LOADING_RESPONSE, LobbyMessageTest::Loading(1));
    test.Await([] { return Scenes::IsLoaded("GameScene_BattleRoyale"); });
    EXPECT_EQ(LobbyMessageTest::Status(), MultiGameStatus::LOCAL_GAME);
}

void AnUnknownModeIsPlayedOnTheOrbRushScene(LobbyMessageTest& test) {
    test.OpenLobby(7);
    test.peer.Send(Response::START_LOADING_RESPONSE, LobbyMessageTest::Loading(0));
    test.Await([] { return Scenes::IsLoaded("CustomMultiGameScene"); });
}

// The peer's cancel reason is left as it is here; the next case sends the same request with reason
// 4 and ends in a local match instead.
void ACancelForTheMenuLeadsThere(LobbyMessageTest& test) {
    test.OpenLobby(0);
    MessageHelper::SendCancelMatchRequest();
    test.Await([] { return Scenes::IsLoaded(SceneNames::LANDING_PAGE); });
    EXPECT_EQ(LobbyMessageTest::Status(), MultiGameStatus::NOT_AVAILABLE);
}

void AnyOtherCancelStartsALocalMatchOfTheMode(LobbyMessageTest& test) {
    test.peer.SetCancelReason(4);
    test.OpenLobby(0);
    MessageHelper::SendCancelMatchRequest();
    test.Await([] { return Scenes::IsLoaded(SceneNames::MATCHMAKING); });
    test.Await([] { return Scenes::IsLoaded("GameScene_OrbRush"); });
}

void ALeaveNamesTheHostWhoeverLeft(LobbyMessageTest& test) {
    test.OpenLobby(0);
    const Ref<MultiplayerController> match = MultiplayerController::Instance();
    const int host = match->HostId;
    Proto::MatchUpdateResponse update;
    update.mutable_player()->set_playeridingame(6);
    update.mutable_player()->set_playername("Visitor");
    update.mutable_player()->set_isbot(true);
    // State 0 adds the participant and keeps the host, so the wait below ends once id 6 is known.
    update.set_state(0);
    update.set_hostid(host);
    test.peer.Send(Response::MATCHUPDATE_RESPONSE, update);
    test.Await([&] { return match->GetNetPlayer(6) != nullptr; });

    // State 1 removes the same participant, and the message names 8 as host. As 8 differs from the
    // leaver's 6, the new host can only have come from the hostid field.
    update.set_state(1);
    update.set_hostid(8);
    test.peer.Send(Response::MATCHUPDATE_RESPONSE, update);
    // The checks that follow run as soon as the host has changed, so the removal must take effect
    // along with it.
    test.Await([&] { return match->HostId == 8; });
    EXPECT_EQ(match->GetNetPlayer(6), nullptr);
    EXPECT_EQ(match->NetPlayers.size(), 1U);
}

void AReadyFlagReachesItsParticipant(LobbyMessageTest& test) {
    test.OpenLobby(0);
    // The participant object itself is held, so the flag has to change in place; replacing the
    // object in the list would leave this wait hanging.
    const std::shared_ptr<NetPlayer> self = MultiplayerController::Instance()->CurNetPlayer;
    Proto::PlayerReadyStatusResponse ready;
    ready.mutable_player()->set_playeridingame(self->NetID);
    ready.mutable_player()->set_isready(!self->IsReady);
    const bool wanted = !self->IsReady;
    test.peer.Send(Response::PLAYER_READY_STATUS_RESPONSE, ready);
    test.Await([&] { return self->IsReady == wanted; });
}

void ARefusedMatchIsNotAdopted(LobbyMessageTest& test) {
    test.OpenLobby(0);
    const Ref<MultiplayerController> match = MultiplayerController::Instance();
    const std::string matchId = match->CurMatchId;
    Proto::MatchResponse refused;
    refused.set_code(3);
    refused.set_matchid("elsewhere");
    refused.set_gamemode(2);
    test.peer.Send(Response::MATCH_RESPONSE, refused);
    // An ignored message leaves nothing to wait for, so a fixed time passes in which it could have
    // done its harm before the old id and mode are checked.
    test.Run(0.3);
    EXPECT_EQ(match->CurMatchId, matchId);
    EXPECT_EQ(match->CurrentGameMode, 0);
}

void APartysAnswerAsksForItsMatchInModeZero(LobbyMessageTest& test) {
    // A party cannot name its mode, so the server names it in its answer.
    test.peer.SetPartyMode(2);
    MessageHelper::SendPartyMatchRequest("seven", 2);
    test.Await([] { return Scenes::IsLoaded("MultiplayerMatchmaking"); });
    Proto::MatchRequest request;
    ASSERT_TRUE(request.ParseFromString(test.peer.Last(Request::MATCH_REQUEST)->data()));
    EXPECT_EQ(request.matchid(), "party-seven");
    EXPECT_EQ(request.gamemode(), 0);
    EXPECT_EQ(request.reservedteamid(), 0);
    EXPECT_FALSE(request.insistplaying());
    // The request above carried 0, yet the controller ends in mode 2, because it takes the mode
    // from the server's answer.
    EXPECT_EQ(MultiplayerController::Instance()->CurrentGameMode, 2);
}

// The last argument builds the test names from LobbyCase::name; GoogleTest needs them unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    OnlineMatch, LobbyMessageTest,
    testing::Values(LobbyCase{"RefusedPayload", ARefusedLoadOfAPayloadIsPlayedAtHomeAsOrbRush},
                    LobbyCase{"RefusedBattleRoyale", ARefusedLoadOfABattleRoyaleIsPlayedAtHome},
                    LobbyCase{"UnknownMode", AnUnknownModeIsPlayedOnTheOrbRushScene},
                    LobbyCase{"CancelToMenu", ACancelForTheMenuLeadsThere},
                    LobbyCase{"CancelToLocal", AnyOtherCancelStartsALocalMatchOfTheMode},
                    LobbyCase{"Leave", ALeaveNamesTheHostWhoeverLeft},
                    LobbyCase{"Ready", AReadyFlagReachesItsParticipant},
                    LobbyCase{"RefusedMatch", ARefusedMatchIsNotAdopted},
                    LobbyCase{"Party", APartysAnswerAsksForItsMatchInModeZero}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
