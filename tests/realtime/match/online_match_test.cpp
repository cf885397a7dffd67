/*
 * Plays whole online matches against a scripted peer, from the match request to the result page.
 * The first cases steer the real client by key and ability and compare what the peer has recorded
 * with what the character shows. Others run each mode to its end or cut the connection in
 * different phases. The last one adds HandClient, a second participant on a bare socket, so that
 * movement can be followed in both directions between two clients. Nearly all steps wait for a
 * condition, because each effect has to travel to the server and back.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "abilities/ability_handler.h"
#include "ai/ai_handler.h"
#include "arena/match/game_state_manager.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/game_globals.h"
#include "meta/emotes/emote_display.h"
#include "realtime/gameplay/base_game_mode.h"
#include "realtime/gameplay/network_character_controller.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/net/message_codes.h"
#include "realtime/net/message_helper.h"
#include "realtime/net/network_manager.h"
#include "realtime/net/realtime.pb.h"
#include "rig/prepared_account.h"
#include "support/online_test.h"

namespace {

using Response = TFYServer::ResponseType;
using Request = TFYServer::RequestType;

TEST_F(OnlineMatchTest, PlaysAnOrbRushFromTheLobbyToTheResultPage) {
    const Ref<BaseGameMode> mode = PlayMatch(0);
    const Ref<NetworkCharacterController> local = Local(mode);
    ASSERT_TRUE(local);
    EXPECT_EQ(peer.CountOf(Request::SCENE_LOADED_REQUEST), 1);

    // The server's count of health is the bar's, from the character's own at the start.
    const StunHandler& health = *local->Get<PlayerHandler>()->StunHandler();
    Run(0.2);
    EXPECT_EQ(health.maxHp, local->Get<PlayerHandler>()->GetHealthPoint());
    EXPECT_EQ(health.currHp, health.maxHp);
    // The value is changed on the server's side alone, so the bar can reach 40 only through the
    // server's messages.
    peer.SetHealth(local->netPlayer->NetID, 40);
    Await([&] { return health.currHp == 40; });

    // The walk goes to the server and comes back as the character's place.
    const float startX = local->Position().x;
    Input::FeedKey(Key::D, true);
    // Waits for the peer's own record of the place, which proves that the walk has arrived there;
    // the pause after the key is released lets the place come back.
    Await([&] { return peer.Find(local->netPlayer->NetID)->x > startX + 1; });
    Input::FeedKey(Key::D, false);
    Run(0.3);
    EXPECT_GT(local->Position().x, startX + 1);

    // A cast runs from its echo to its end code.
    const Ref<AbilityHandler> abilities = local->Get<PlayerHandler>()->AbilityHandler();
    ASSERT_TRUE(abilities->ActivateAbility(ATKType::NORMAL));
    // The three waits follow the cast in order: the request goes out, the cast begins, the cast
    // ends. Without the middle one, the last could hold at once, before the cast had begun.
    Await([&] { return peer.CountOf(Request::ACTION_REQUEST) == 1; });
    Await([&] { return abilities->IsCasting; });
    Await([&] { return !abilities->IsCasting; });

    EmoteDisplay::s_DisplayClientEmote("Happy");
    Await([&] { return peer.CountOf(Request::EMOTE_REQUEST) == 1; });
    const auto emote = peer.Last(Request::EMOTE_REQUEST);
    Proto::EmoteRequest sent;
    sent.ParseFromString(emote->data());
    // The request must carry the sender's id in the match.
    EXPECT_EQ(sent.id(), local->netPlayer->NetID);

    // The player's own team is named as the winner, hence placement 1.
    peer.EndMatch(local->netPlayer->TeamID);
    Await([&] { return Scenes::IsLoaded("Team Result Page"); });
    EXPECT_EQ(GameGlobals::placement, 1);
}

}  // namespace

namespace {

struct ModeCase {
    int wireMode;
    /// What the end message says, and what the player's placement is by it.
    int winnerTeam;
    int placement;
    const char* resultPage;
};

void PrintTo(const ModeCase& mode, std::ostream* out) {
    *out << "mode " << mode.wireMode << " to " << mode.resultPage;
}

class EveryModeTest : public OnlineMatchTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(EveryModeTest, PlaysTheModeOnItsOnlineSceneToItsResultPage) {
    const ModeCase mode = GetParam();
    const Ref<BaseGameMode> game = PlayMatch(mode.wireMode);
    const Ref<NetworkCharacterController> local = Local(game);
    ASSERT_TRUE(local);
    const float startZ = local->Position().z;
    Input::FeedKey(Key::W, true);
    Await([&] { return local->Position().z > startZ + 1; });
    Input::FeedKey(Key::W, false);

    // A winnerTeam of -1 stands for the team number after the player's, which is known only once
    // the match runs, so the player loses and is placed second. In mode 1 the 4 is sent as it is
    // and comes back as the placement.
    peer.EndMatch(mode.winnerTeam >= 0 ? mode.winnerTeam : local->netPlayer->TeamID + 1);
    Await([&] { return Scenes::IsLoaded(mode.resultPage); });
    EXPECT_EQ(GameGlobals::placement, mode.placement);
}

// The wire mode is the test's name, so a mode can stand in this list only once.
INSTANTIATE_TEST_SUITE_P(OnlineMatch, EveryModeTest,
                         testing::Values(ModeCase{0, -1, 2, "Team Result Page"},
                                         ModeCase{1, 4, 4, "Result Page"},
                                         ModeCase{2, -1, 2, "Team Result Page"},
                                         ModeCase{3, -1, 2, "Single Team Result Page"}),
                         [](const auto& info) { return std::to_string(info.param.wireMode); });

}  // namespace

namespace {

// The parameter is the phase in which the connection is cut.
class DisconnectTest : public OnlineMatchTest,
                       public testing::WithParamInterface<LobbyPeer::Hold> {};

TEST_P(DisconnectTest, TakesThePlayerBackToTheMenuWhereTheNextMatchHasMovingBots) {
    const LobbyPeer::Hold phase = GetParam();
    // Set before the request, since the peer could otherwise run past the phase before the cut.
    peer.HoldAt(phase);
    MessageHelper::SendMatchRequest("", "Tumbo", 0, -1, false);
    switch (phase) {
        case LobbyPeer::Hold::LOBBY:
            Await([&] { return Scenes::IsLoaded("MultiplayerMatchmaking"); });
            break;
        case LobbyPeer::Hold::LOADING:
            Await([&] { return Scenes::IsLoaded("CustomMultiGameScene"); });
            break;
        default:
            // The peer and the client do not reach play at the same moment, so both are awaited.
            Await([&] { return peer.IsPlaying() && FindFirst<BaseGameMode>(); });
            break;
    }
    Run(0.2);
    peer.HangUp(MultiplayerController::Instance()->CurNetPlayer->NetID);
    Await([&] { return !NetworkManager::IsConnected(); });
    Play("until text You have been disconnected\ntap OK\nuntil scene Landing Page");
    EXPECT_FALSE(MultiplayerController::IsPlayingMulti());

    // This match is a local one after an online one. Its bots move only if the lost match has left
    // nothing behind that keeps them still.
    Play("scene GameScene_OrbRush\nwait 8");
    std::vector<Vec3> before;
    const auto bots = FindAll<AIHandler>();
    ASSERT_FALSE(bots.empty());
    before.reserve(bots.size());
    for (const Ref<AIHandler>& bot : bots) {
        before.push_back(bot->GetEntity()->Position());
    }
    Play("wait 2");
    int moved = 0;
    for (std::size_t i = 0; i < bots.size(); ++i) {
        // The comparison adds one for each bot that is more than half a unit from its earlier
        // place. Three are enough, so a bot that stands for these two seconds does not fail the
        // test.
        moved += Distance(before[i], bots[i]->GetEntity()->Position()) > 0.5F;
    }
    EXPECT_GE(moved, 3);
}

INSTANTIATE_TEST_SUITE_P(OnlineMatch, DisconnectTest,
                         testing::Values(LobbyPeer::Hold::LOBBY, LobbyPeer::Hold::LOADING,
                                         LobbyPeer::Hold::NOTHING));

}  // namespace

namespace {

/// A second client by hand: a plain socket that speaks just enough of the protocol to play.
class HandClient {
public:
    explicit HandClient(int port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            // GoogleTest's fatal assertions return from a void function and cannot be used in a
            // constructor, so a failure is thrown.
            throw std::runtime_error("cannot reach the peer");
        }
    }
    ~HandClient() { close(socket); }
    // The destructor closes the descriptor, and a copy would close it a second time.
    HandClient(const HandClient&) = delete;
    HandClient& operator=(const HandClient&) = delete;

    // MSG_NOSIGNAL makes a closed connection an error result; the SIGPIPE it would otherwise raise
    // ends the whole test program. A failed ASSERT leaves only this method, so the caller goes on.
    void Send(int type, const google::protobuf::MessageLite& payload) {
        const std::string frame = RealtimePeer::FrameOf(type, payload.SerializeAsString());
        ASSERT_EQ(send(socket, frame.data(), frame.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(frame.size()));
    }

    /// The x of a participant in the latest state that has arrived, if any has named it.
    std::optional<float> LatestX(int playerId) {
        char bytes[65536];
        // Takes whatever has arrived and stops when nothing is left or the peer has closed.
        // MSG_DONTWAIT keeps the call from blocking, as it is made from within a wait that must go
        // on stepping the game.
        for (ssize_t got; (got = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0;) {
            buffer.append(bytes, got);
        }
        // Each pass takes one whole frame off the front of the buffer: a length as a varint, then
        // that many bytes of envelope.
        for (;;) {
            std::size_t length = 0;
            std::size_t used = 0;
            bool complete = false;
            for (int shift = 0; used < buffer.size() && !complete; shift += 7) {
                const auto byte = static_cast<unsigned char>(buffer[used++]);
                // Each byte gives seven bits, the lowest first, and its high bit says that another
                // follows: 0xAC 0x02 is 44 + 2 * 128 = 300, with used at 2.
                length |= static_cast<std::size_t>(byte & 0x7f) << shift;
                complete = !(byte & 0x80);
            }
            // Either the length or the body is still cut short. Nothing has been erased for this
            // frame, so the next call reads it again from its first byte.
            if (!complete || buffer.size() < used + length) {
                // Looked up with contains first, because the index operator would insert a 0 for
                // an unknown participant, and that would pass for a real place.
                return latestX.contains(playerId) ? std::optional(latestX[playerId]) : std::nullopt;
            }
            Proto::WrapMessage envelope;
            envelope.ParseFromString(buffer.substr(used, length));
            buffer.erase(0, used + length);
            // Frames of other types are already out of the buffer and are passed over.
            if (envelope.type() == Response::REALTIME_PLAYER_SYNC) {
                Proto::RealtimePlayerSync sync;
                sync.ParseFromString(envelope.data());
                for (const Proto::PlayerState& state : sync.nearestplayer()) {
                    // A participant that a state does not name keeps its last known place.
                    latestX[state.playerid()] = state.transform().position().x();
                }
            }
        }
    }

private:
    int socket;
    // Received bytes that are not yet parsed; between calls it begins at the start of a frame.
    std::string buffer;
    std::map<int, float> latestX;
};

TEST_F(OnlineMatchTest, TwoClientsOfOneMatchSeeEachOtherWalk) {
    // The hand client joins first and hosts; the game joins after it, as a guest.
    peer.SetRoomSize(4);
    HandClient host(peer.Port());
    Proto::MatchRequest join;
    join.set_characterid("Tumbo");
    join.set_playername("Host");
    join.set_reservedteamid(-1);
    host.Send(Request::MATCH_REQUEST, join);
    Proto::PlayerReadyStatusRequest ready;
    ready.set_isready(true);
    host.Send(Request::PLAYER_READY_STATUS_REQUEST, ready);
    // The hand client has neither lobby nor scene, so it reports itself ready and loaded at once,
    // without waiting for the server to ask.
    host.Send(Request::SCENE_LOADED_REQUEST, Proto::PlayerSceneLoadedRequest());
    for (const char* bot : {"Pip", "Grum"}) {
        Proto::CreateBotRequest request;
        request.set_playername(bot);
        request.set_characterid("Tumbo");
        host.Send(Request::CREATE_BOT_REQUEST, request);
    }
    // The host and its two bots must be in before the game asks for a match, or the game could
    // come first and host it. They fill three of the four places and leave one for the game.
    AwaitInRealTime([&] { return peer.Participants().size() == 3; });
    // The host joined first, so it stands at the front of the list.
    const int hostId = peer.Participants().front().id;

    const Ref<BaseGameMode> mode = PlayMatch(0);
    const Ref<NetworkCharacterController> local = Local(mode);
    const Ref<NetworkCharacterController> other = mode->FindPlayerWithID(hostId);
    ASSERT_TRUE(local);
    ASSERT_TRUE(other);
    ASSERT_NE(local->netPlayer->NetID, hostId);
    EXPECT_FALSE(MultiplayerController::IsHostOfTheGame());

    // The guest walks as a script does, a second of frames at a time. The server takes a velocity
    // only at its ticks, so the walk must last a second of the game's time to come back from the
    // server as a walk.
    const int guestId = local->netPlayer->NetID;
    const float guestX = peer.Find(guestId)->x;
    Play("hold D 1");
    // Until a state names the guest, its starting place is used instead; that is not beyond guestX
    // + 1, so the wait goes on.
    Await([&] { return host.LatestX(guestId).value_or(guestX) > guestX + 1; });
    EXPECT_GT(local->Position().x, guestX + 1);

    // The host's walk comes back to the guest as its character's place.
    const float hostX = other->Position().x;
    Proto::MoveRequest walk;
    walk.mutable_veloc()->set_x(5);
    // The id in this field says who moves, and here it is the host's own character and not one of
    // its bots.
    walk.set_botid(hostId);
    host.Send(Request::MOVE_REQUEST, walk);
    Await([&] { return other->Position().x > hostX + 1; });
}

}  // namespace
