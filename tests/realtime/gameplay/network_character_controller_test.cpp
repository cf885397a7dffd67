/*
 * Drives network characters directly, with player states and ticks made by the test, and checks
 * where they move and which requests they send. The fixture puts the client into a playing match
 * before any character exists; Spawn then makes a character and StateAt the state to feed it. A
 * state takes effect over the frames that follow, so the tests step or wait between feeding one
 * and looking.
 */
#include "realtime/gameplay/network_character_controller.h"

#include "arena/orbs/orb_carrier.h"
#include "characters/input/joystick.h"
#include "characters/movement/player_movement.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/content.h"
#include "realtime/match/multiplayer_controller.h"
#include "support/online_test.h"

using Code = TFYServer::PlayerOneTimeEventType;
using testing::ElementsAre;

namespace {

/// An online match in play, in which this client is participant 1.
class NetworkCharacterTest : public OnlineTest {
protected:
    NetworkCharacterTest() {
        Connect();
        match = MultiplayerController::Instance();
        // The host is told by the same number: a test that sets HostId to 1 makes this client the
        // host.
        match->CurNetPlayer->NetID = 1;
        match->ChangeGameStatus(MultiGameStatus::PLAYING);
    }

    static Ref<NetworkCharacterController> Spawn(const NetClient& who, Vec3 position = {}) {
        const auto avatar = Instantiate(Content::Template("characters/roster/tumbo"), position, {})
                                ->Add<NetworkCharacterController>();
        avatar->netPlayer = std::make_shared<NetPlayer>();
        // Copies just the NetClient part, so a test can name the few fields it cares about and the
        // rest of the player keeps its defaults.
        static_cast<NetClient&>(*avatar->netPlayer) = who;
        return avatar;
    }

    // The wire position is flat and its y is the world's z, so StateAt(10, 4) means x 10 and z 4.
    // Health 30 of 90 and 4 candies are values the tests look for afterwards.
    static Proto::PlayerState StateAt(float x, float z, std::initializer_list<int> events = {}) {
        Proto::PlayerState state;
        state.mutable_transform()->mutable_position()->set_x(x);
        state.mutable_transform()->mutable_position()->set_y(z);
        state.set_healthpoint(30);
        state.set_maxhealthpoint(90);
        state.set_orbcount(4);
        state.mutable_playereventcode()->Add(events.begin(), events.end());
        return state;
    }

    Ref<MultiplayerController> match;
};

TEST_F(NetworkCharacterTest, StaysAtItsSpawnUntilAStateAndThenGlidesThereInOneTick) {
    const auto avatar = Spawn({.NetID = 2}, {1, 0, 1});
    // No state has come yet, so the character must stay at x 1. The steps below only fit that
    // start.
    rig->Wait(0.2);
    avatar->UpdatePlayerState(StateAt(10, 4));
    // From 1 to 10 in three frames of 0.02 is 3 a frame, giving 4, 7 and 10. The fourth frame
    // shows that it stops there.
    for (const float x : {4.0F, 7.0F, 10.0F, 10.0F}) {
        rig->GetEngine().Step(0.02);
        EXPECT_NEAR(avatar->Position().x, x, 1e-3);
    }
    EXPECT_NEAR(avatar->Position().z, 4, 1e-3);
    EXPECT_EQ(avatar->Get<StunHandler>()->currHp, 30);
    EXPECT_EQ(avatar->Get<OrbCarrier>()->OrbCount(), 4);
}

TEST_F(NetworkCharacterTest, ATeleportHoldsThePositionUntilItsEnd) {
    const auto avatar = Spawn({.NetID = 2});
    rig->Step();
    // The state names the new place along with the start of the blink. The place must wait for the
    // end, which comes below together with the start of a dash.
    avatar->UpdatePlayerState(StateAt(5, 0, {Code::INITIATE_BLINK}));
    rig->Wait(0.2);
    EXPECT_EQ(avatar->Position().x, 0);
    avatar->UpdatePlayerState(StateAt(5, 0, {Code::END_BLINK, Code::START_DASH}));
    rig->Wait(0.2);
    EXPECT_EQ(avatar->Position().x, 5);
}

TEST_F(NetworkCharacterTest, NoStateCanBreakACharacterEvenBeforeItsFirstFrame) {
    const auto avatar = Spawn({.NetID = 2}, {1, 0, 1});
    Proto::PlayerState nonsense = StateAt(NAN, INFINITY);
    nonsense.set_healthpoint(NAN);
    nonsense.mutable_transform()->mutable_veloc()->set_x(NAN);
    // Feeds the codes from -1 to 59 in one state, whether or not a code has a meaning.
    for (int code = -1; code < 60; ++code) {
        nonsense.add_playereventcode(code);
    }
    // No frame has run since the spawn, so the state meets a character that has not been through
    // its first one.
    avatar->UpdatePlayerState(nonsense);
    rig->Wait(1);
    EXPECT_EQ(avatar->Position(), Vec3(1, 0, 1));
    EXPECT_TRUE(std::isfinite(avatar->Get<StunHandler>()->currHp));
    EXPECT_TRUE(std::isfinite(avatar->Get<PlayerHandler>()->model->Forward().x));
}

TEST_F(NetworkCharacterTest, ReportsItsOwnMovesAndOnlyAsHostTheBots) {
    const auto avatars = {Spawn({.NetID = 1, .IsLocalPlayer = true}), Spawn({.NetID = 2}),
                          Spawn({.NetID = 3, .IsBot = true})};
    rig->Step();
    const auto moversOfATick = [&] {
        for (const auto& avatar : avatars) {
            // Everyone gets a velocity in each round, so a missing report is due to who they are
            // and not to standing still.
            avatar->Get<PlayerMovement>()->UpdateVelocity(kForward);
            avatar->OnTick(7);
        }
        std::vector<int> movers;
        // Holds what was sent since the last call: the second round expects 1 and 3, not the first
        // round's 1 as well.
        for (const Proto::WrapMessage& request : Requests()) {
            movers.push_back(NetworkManager::parseData<Proto::MoveRequest>(request.data()).botid());
        }
        return movers;
    };
    // With another participant as host, the bot is left to them. Participant 2 is neither local
    // nor a bot and is reported in neither round.
    match->HostId = 2;
    EXPECT_THAT(moversOfATick(), ElementsAre(1));
    match->HostId = 1;
    EXPECT_THAT(moversOfATick(), ElementsAre(1, 3));
}

TEST_F(NetworkCharacterTest, StandingStillIsReportedOnce) {
    const auto legs = Spawn({.NetID = 1, .IsLocalPlayer = true})->Get<PlayerMovement>();
    const auto controls = Instantiate(Content::Template("characters/controls"));
    legs->SetJoystick(controls->GetInChildren<Joystick>());
    // One tick of walking and three of standing make two requests, one for the move and one for
    // the stop.
    for (const bool isWalking : {true, false, false, false}) {
        Input::FeedKey(Key::W, isWalking);
        rig->Step(4);
        legs->OnTick(7, 1);
    }
    EXPECT_EQ(Requests().size(), 2U);
}

TEST_F(NetworkCharacterTest, OnlyTheServerPushesAndChoosesWhereToRespawn) {
    const auto avatar = Spawn({.NetID = 2}, {3, 0, 0});
    const auto legs = avatar->Get<PlayerMovement>();
    rig->Step();
    // A push called locally must not take hold, so movement stays active.
    legs->KnockBack({kRight, {4, 0.4F}, false, false}, true, false, {}, 0);
    EXPECT_TRUE(legs->IsMovementActivate());

    // This state comes before the respawn and must not count as the one that ends it. The override
    // lasts until a state arrives afterwards.
    avatar->UpdatePlayerState(StateAt(3, 0));
    legs->Respawn(0, {8, 2, 9}, Vec3(0));
    rig->Wait(0.6);
    EXPECT_TRUE(avatar->PositionHandlerOverrided);
    avatar->UpdatePlayerState(StateAt(8, 9));
    rig->Wait(0.6);
    EXPECT_FALSE(avatar->PositionHandlerOverrided);
    // The height is flattened to 0 on this side, so the respawn height of 2 plays no part.
    EXPECT_EQ(WithY(avatar->Position()), Vec3(8, 0, 9));
    EXPECT_EQ(avatar->Get<StunHandler>()->currHp, 30);
}

}  // namespace
