#include "abilities/ability_handler.h"
#include "ai/ai_handler.h"
#include "arena/match/game_state_manager.h"
#include "characters/player_handler.h"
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

    // The walk goes to the server and comes back as the character's place.
    const float startX = local->Position().x;
    Input::FeedKey(Key::D, true);
    Await([&] { return peer.Find(local->netPlayer->NetID)->x > startX + 1; });
    Input::FeedKey(Key::D, false);
    Run(0.3);
    EXPECT_GT(local->Position().x, startX + 1);

    // A cast runs from its echo to its end code.
    const Ref<AbilityHandler> abilities = local->Get<PlayerHandler>()->AbilityHandler();
    ASSERT_TRUE(abilities->ActivateAbility(ATKType::NORMAL));
    Await([&] { return peer.CountOf(Request::ACTION_REQUEST) == 1; });
    Await([&] { return abilities->IsCasting; });
    Await([&] { return !abilities->IsCasting; });

    EmoteDisplay::s_DisplayClientEmote("Happy");
    Await([&] { return peer.CountOf(Request::EMOTE_REQUEST) == 1; });
    const auto emote = peer.Last(Request::EMOTE_REQUEST);
    Proto::EmoteRequest sent;
    sent.ParseFromString(emote->data());
    EXPECT_EQ(sent.id(), local->netPlayer->NetID);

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

    peer.EndMatch(mode.winnerTeam >= 0 ? mode.winnerTeam : local->netPlayer->TeamID + 1);
    Await([&] { return Scenes::IsLoaded(mode.resultPage); });
    EXPECT_EQ(GameGlobals::placement, mode.placement);
}

INSTANTIATE_TEST_SUITE_P(OnlineMatch, EveryModeTest,
                         testing::Values(ModeCase{0, -1, 2, "Team Result Page"},
                                         ModeCase{1, 4, 4, "Result Page"},
                                         ModeCase{2, -1, 2, "Team Result Page"},
                                         ModeCase{3, -1, 2, "Single Team Result Page"}),
                         [](const auto& info) { return std::to_string(info.param.wireMode); });

}  // namespace

namespace {

class DisconnectTest : public OnlineMatchTest,
                       public testing::WithParamInterface<LobbyPeer::Hold> {};

TEST_P(DisconnectTest, TakesThePlayerBackToTheMenuWhereTheNextMatchHasMovingBots) {
    const LobbyPeer::Hold phase = GetParam();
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
            Await([&] { return peer.IsPlaying() && FindFirst<BaseGameMode>(); });
            break;
    }
    Run(0.2);
    peer.HangUp(MultiplayerController::Instance()->CurNetPlayer->NetID);
    Await([&] { return !NetworkManager::IsConnected(); });
    Play("until text You have been disconnected\ntap OK\nuntil scene Landing Page");
    EXPECT_FALSE(MultiplayerController::IsPlayingMulti());

    Play("scene GameScene_OrbRush\nwait 8");
    std::vector<Vec3> before;
    const auto bots = FindAll<AIHandler>();
    ASSERT_FALSE(bots.empty());
    for (const Ref<AIHandler>& bot : bots) {
        before.push_back(bot->GetEntity()->Position());
    }
    Play("wait 2");
    int moved = 0;
    for (std::size_t i = 0; i < bots.size(); ++i) {
        moved += Distance(before[i], bots[i]->GetEntity()->Position()) > 0.5F;
    }
    EXPECT_GE(moved, 3);
}

INSTANTIATE_TEST_SUITE_P(OnlineMatch, DisconnectTest,
                         testing::Values(LobbyPeer::Hold::LOBBY, LobbyPeer::Hold::LOADING,
                                         LobbyPeer::Hold::NOTHING));

}  // namespace
