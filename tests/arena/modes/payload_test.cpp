/*
 * Checks how the payload cart is pushed, how a match that ends during its finale is ranked, and
 * where bots near the cart go. The fixture opens a small track, remembers the local player and
 * parks everybody else away from it, so each test decides who stands near the cart. The tests then
 * move characters by hand, let frames run and read the result from static calls on the managers or
 * from the bot itself.
 */
#include "ai/ai_handler.h"
#include "ai/objectives/ai_objective.h"
#include "arena/match/game_clock.h"
#include "arena/match/game_state_manager.h"
#include "arena/modes/payload/escort_manager.h"
#include "arena/modes/payload/payload_manager.h"
#include "arena/orbs/orb_carrier.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/content.h"
#include "foundation/game_globals.h"
#include "rig/account.h"
#include "support/ensure_scene.h"
#include "support/game_test.h"

namespace {

constexpr std::string_view kScene = R"(
scene: Test Payload
extends: match/payload
grid: |
  1.1.1...............2.2.2
  .........................
  .[(--------@---------)...
  .........................
set:
  Match: {GameStateManager_Payload: {introductionDuration: 9999},
          NavMesh: {minimumSize: [50, 8]}}
  Payload:
    EscortManager:
      paths: [Start 0, Checkpoint 0, Finish 0]
      checkPoints: [0, 1]
)";

/// A straight track with a checkpoint half way, and nobody who moves by himself.
class PayloadTest : public GameTest {
protected:
    // The scene text is registered before the scene is opened, because OpenScene finds it by the
    // name given inside that text.
    PayloadTest() {
        LogIn(Launch({.firstScene = ""}));
        Content::AddFile("test_payload", std::string(kScene));
        EnsureScene("After the Arena");
        rig->OpenScene("Test Payload");
        rig->Wait(3);
        for (const Ref<PlayerHandler>& character : PayloadManager::GetPlayers()) {
            if (character->StunHandler()->isLocalPlayer) {
                player = character;
            } else {
                // Parked 30 units to the side, the others cannot push or contest the cart, so a
                // count of 1 can only be the player.
                character->GetEntity()->SetPosition({0, 0, 30});
            }
        }
    }

    void StandAtTheCart() {
        player->GetEntity()->SetPosition(EscortManager::CartObj()->Position());
    }

    /// The first character of that team other than `except`.
    static Ref<PlayerHandler> OneOf(int team, Ref<PlayerHandler> except = nullptr) {
        // The order of GetPlayers decides who is first, and the result is null when nobody else is
        // on the team.
        for (const Ref<PlayerHandler>& character : PayloadManager::GetPlayers()) {
            if (character->OrbCarrier()->TeamId() == team && character != except) {
                return character;
            }
        }
        return nullptr;
    }

    Ref<PlayerHandler> player;
};

TEST_F(PayloadTest, OneAttackerPushesAsOneAndTheCartNeverRollsBackPastACheckpoint) {
    ASSERT_EQ(player->OrbCarrier()->TeamId(), PayloadManager::AttackerTeam);
    StandAtTheCart();
    rig->Wait(1);
    EXPECT_EQ(EscortManager::CurrPlayerCount(), 1);
    // Push until a little past the checkpoint, then leave the cart alone.
    const float checkpoint = EscortManager::_CheckPointDistance(1);
    // The cart moves away from whoever pushes it, so the player is put back on it before each
    // step. The cap of 3600 frames turns a stuck cart into a failure instead of an endless loop.
    for (int frame = 0; EscortManager::CurrentDistance() < checkpoint + 1; ++frame) {
        ASSERT_LT(frame, 60 * 60) << "the cart never passed the checkpoint";
        StandAtTheCart();
        rig->Step();
    }
    EXPECT_TRUE(EscortManager::IsLastCheckPoint());
    // The cart starts this wait at least 1 past the checkpoint, so ending within 0.01 of it shows
    // both that it rolled back and that it stopped there.
    player->GetEntity()->SetPosition({0, 0, 30});
    rig->Wait(10);
    EXPECT_EQ(EscortManager::CurrPlayerCount(), 0);
    EXPECT_NEAR(EscortManager::CurrentDistance(), checkpoint, 0.01);
}

TEST_F(PayloadTest, TheClockRunningOutDuringTheCartsFinaleTakesNothingAway) {
    // The order matters: the finale has to be under way before the time-up event arrives, or the
    // clock would decide the match.
    PayloadManager::GameOver();
    GameClock::OnTimeUp().Raise();
    rig->Until(GameStateManager::IsGameOver, "the game over", 30);
    EXPECT_EQ(GameGlobals::placement, 1);
}

TEST_F(PayloadTest, EscortsKeepToTheCartsNearSideAndRepelWhoeverIsNearestToIt) {
    const Ref<AIHandler> bot = OneOf(PayloadManager::DefenderTeam).As<AIHandler>();
    ASSERT_TRUE(bot);
    const Vec3 cart = EscortManager::CartObj()->Position();
    const Ref<AIObjective> patrol = Content::Load<AIObjective>("ai/escort/patrol");
    // The objective picks a new position on each run, so one draw could pass by luck.
    for (int draw = 0; draw < 20; ++draw) {
        ASSERT_TRUE(patrol->ExecuteObjective(*bot));
        EXPECT_LE(bot->CurrFleeingPos.x, cart.x + 0.001F);
        // The farthest corner of a square reaching 5 each way is 5 * sqrt(2), about 7.07, from its
        // centre.
        EXPECT_LE(Distance(WithY(bot->CurrFleeingPos), WithY(cart)), 5 * std::sqrt(2.0F) + 0.001F);
    }

    // The attacker next to the bot is farther from the cart than the one beside it.
    player->GetEntity()->SetPosition(cart + Vec3(0, 0, 2));
    const Ref<PlayerHandler> other = OneOf(PayloadManager::AttackerTeam, player);
    other->GetEntity()->SetPosition(bot->Position() + Vec3(1, 0, 0));
    rig->Step(2);
    ASSERT_TRUE(Content::Load<AIObjective>("ai/escort/repel")->ExecuteObjective(*bot));
    EXPECT_EQ(bot->CurrChasingTarget, player);
    // Guards the setup: choosing by distance to the bot would have given the other attacker.
    EXPECT_GT(Distance(bot->Position(), player->Position()),
              Distance(bot->Position(), other->Position()));
}

}  // namespace
