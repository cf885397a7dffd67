/*
 * Runs knock-outs and pinball pushes in a small arena and reads the outcome from
 * GameStateManager::IsGameOver and GameGlobals::placement. The battle royale tests share a fixture
 * that enters the characters, then fells them one after another with a wait between. The pinball
 * test opens its own arena and scores while a push is under way.
 */
#include "arena/match/game_state_manager.h"
#include "arena/modes/battle_royale.h"
#include "arena/modes/pinball.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "foundation/game_globals.h"
#include "support/arena_test.h"

namespace {

class LastOneStandingTest : public ArenaTest {
protected:
    LastOneStandingTest() {
        OpenArena();
        Entity::Create("Mode")->Add<BattleRoyale>();
        // These three alone are entered here, so two knock-outs leave one standing.
        for (const Ref<PlayerHandler>& character : {player, enemies[0], enemies[1]}) {
            character->BasicMovement()->EnterMode();
        }
    }

    void KnockOut(Ref<PlayerHandler> character, double thenWait) {
        character->BasicMovement()->Suicide();
        rig->Wait(thenWait);
    }
};

TEST_F(LastOneStandingTest, AKnockOutIsFinalAndTheLastOneInWins) {
    KnockOut(enemies[0], 1.5);
    EXPECT_FALSE(enemies[0]->GetEntity()->IsActive());
    EXPECT_FALSE(GameStateManager::IsGameOver());
    KnockOut(enemies[1], 1.5);
    EXPECT_TRUE(GameStateManager::IsGameOver());
    EXPECT_EQ(GameGlobals::placement, 1);
}

TEST_F(LastOneStandingTest, APlayerWhoFallsJustAfterARivalHasNotWon) {
    // The rival falls half a second earlier while enemies[1] still stands, so the player comes
    // second of three.
    KnockOut(enemies[0], 0.5);
    KnockOut(player, 2);
    EXPECT_TRUE(GameStateManager::IsGameOver());
    EXPECT_EQ(GameGlobals::placement, 2);
}

using PinballComboTest = ArenaTest;

TEST_F(PinballComboTest, TheEndOfAPushPaysItsBouncesAndCanWin) {
    OpenArena("Pinball: {PinballGameManager: {}, PinballScoreUI: {scoreText: [., .]}, Label: {}}");
    const auto pushWithBounces = [&](int bounces) {
        player->BasicMovement()->KnockBack({kRight, {1, 0.2F}, false, false}, false, true, {}, 0);
        for (int i = 0; i < bounces; ++i) {
            PinballGameManager::AccumulateScores(player, 50);
        }
        // The wait outlasts the 0.2 push, because the bounces are paid when it ends.
        rig->Wait(0.5);
    };
    pushWithBounces(3);
    // Three bounces hand in 150 and pay 450, three times the plain sum.
    EXPECT_EQ(PinballGameManager::GetScore(0), 450);
    EXPECT_FALSE(GameStateManager::IsGameOver());
    pushWithBounces(5);
    EXPECT_TRUE(GameStateManager::IsGameOver());
    EXPECT_EQ(GameGlobals::placement, 1);
}

}  // namespace
