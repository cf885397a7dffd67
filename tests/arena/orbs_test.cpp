/*
 * Checks the life of an orb in the arena: how it is thrown, who may pick it up, how a spawn point
 * pays it out, how it is lost outside the safety zone and what bonus it gives. Each test opens an
 * arena with just the props it needs, places characters by hand, and waits for set times that fall
 * on either side of the moment something should happen.
 */
#include "arena/match/game_state_manager.h"
#include "arena/modes/orb_rush/orb_tracker.h"
#include "arena/orbs/orb.h"
#include "arena/orbs/orb_carrier.h"
#include "arena/orbs/orb_spawn_point.h"
#include "arena/orbs/orb_spawner.h"
#include "arena/orbs/orb_stats.h"
#include "characters/movement/basic_movement.h"
#include "characters/orb_handler.h"
#include "engine/content/content.h"
#include "realtime/match/multiplayer_controller.h"
#include "support/arena_test.h"

namespace {

class OrbsTest : public ArenaTest {
protected:
    static int Carried(Ref<PlayerHandler> character) { return character->OrbCarrier()->OrbCount(); }
    // The orb aims at where the player stands now, so it would miss him if he moved before it
    // landed.
    void ThrowAtPlayer() { OrbSpawner::SpawnRandomOrb()->Get<Orb>()->HopTo(player->Position()); }
};

TEST_F(OrbsTest, AnOrbIsTakenOnceLandedByWhoeverIsInControlAndNeverOnline) {
    OpenArena();
    ThrowAtPlayer();
    rig->Wait(0.65);
    EXPECT_EQ(Carried(player), 0);
    // The stun begins while the orb is still in flight, so it lands beside a player who cannot
    // take it, and waits until he recovers.
    player->BasicMovement()->IsStunned = true;
    rig->Wait(0.5);
    EXPECT_EQ(Carried(player), 0);
    player->BasicMovement()->IsStunned = false;
    rig->Wait(0.2);
    EXPECT_EQ(Carried(player), 1);
    EXPECT_TRUE(rig->Shows("+1"));
    rig->Wait(1);
    EXPECT_FALSE(FindFirst<Orb>());

    MultiplayerController::Instance()->gameStatus = MultiGameStatus::PLAYING;
    ThrowAtPlayer();
    rig->Wait(1);
    EXPECT_EQ(Carried(player), 1);
}

TEST_F(OrbsTest, TheWellThrowsOnTimeAndDispensersWaitForSuddenDeath) {
    OpenArena(R"(Well: {template: match/props/candy_well, with: {interval: 3}},
        Sudden Death: {children: {Extra: {template: match/props/candy_dispenser}}})");
    GameStateManager::OnPhaseChange().Raise(2);
    rig->Wait(7.5);
    const std::vector<Ref<Orb>> orbs = FindAll<Orb>();
    // With an interval of 3, throws at about 0, 3 and 6 make three orbs in 7.5 seconds.
    ASSERT_EQ(orbs.size(), 3);
    EXPECT_NEAR(Length(orbs[0]->Position()), 1.3F, 0.01F);
    EXPECT_NEAR(Length(orbs[2]->Position()), 2.65F, 1.5F);
    EXPECT_TRUE(orbs[2]->isCollectable);

    // With the well gone, a fourth orb can only come from the dispenser.
    FindEntity("Well")->Destroy();
    GameStateManager::OnPhaseChange().Raise(3);
    rig->Wait(4.5);
    EXPECT_EQ(FindAll<Orb>().size(), 4);
}

TEST_F(OrbsTest, ASpawnPointPaysOneUncontestedTeamOnce) {
    OpenArena("Point: {template: match/props/candy_point, position: [-8, 0, 0]}");
    const Ref<LevelObjOrbSpawnPoint> point = FindFirst<LevelObjOrbSpawnPoint>();
    EXPECT_EQ(OrbSpawner::GetNearestOrbSpawnPoint(player->GetEntity()), point);
    Place(player, {-9, 0, 0});
    Place(allies[0], {-7, 0, 0});
    // Two allies fill the point twice as fast as one, so a quarter of the time half fills it. The
    // enemy's arrival must then wipe that progress out.
    rig->Wait(point->TimeToSpawn / 4);
    Place(enemies[0], {-8, 0, 1});
    rig->Wait(point->TimeToSpawn);
    EXPECT_EQ(point->FillAmt, 0);

    Place(enemies[0], {8, 0, 0});
    rig->Wait(point->TimeToSpawn / 2 + 0.1);
    EXPECT_EQ(Carried(player), 1);
    rig->Wait(point->TimeToSpawn);
    EXPECT_EQ(Carried(player), 1);
    EXPECT_EQ(Carried(allies[0]), 1);
    // A point that has paid is no longer offered as the nearest one.
    EXPECT_FALSE(OrbSpawner::GetNearestOrbSpawnPoint(player->GetEntity()));
}

TEST_F(OrbsTest, OrbsDrainOutsideTheSafetyZoneAfterAGrace) {
    OpenArena("Zone: {scale: [40, 1, 20], SafetyZone: {}}");
    GiveOrbs(player, 5);
    // Seconds outside and orbs left on return. Two outings of 2.5 cost nothing, since coming back
    // restarts the grace. The last would drain more than the 2 orbs left, and the count stops at
    // 0.
    const std::pair<double, int> outings[] = {{2.5, 5}, {2.5, 5}, {6.5, 2}, {9, 0}};
    for (const auto& [seconds, left] : outings) {
        Place(player, {-20, 0, 0});
        rig->Wait(seconds);
        Place(player, {-10, 0, 0});
        EXPECT_EQ(Carried(player), left) << seconds;
    }
}

TEST_F(OrbsTest, ABonusFollowsItsTableAndStaysAtItsEnd) {
    OpenArena();
    Content::AddFile("bonus", "{asset: OrbAttack, orbModData: {modValues: [1.1, 1.2, 1.3]}}");
    const Ref<OrbStats> bonus = Content::Load<OrbStats>("bonus");
    // Two orbs take the second entry, 1.2, and ten stay at the last, 1.3. A single orb leaves the
    // modifier at 1.
    for (const auto& [orbs, modifier] : {std::pair{0, 1.0F}, {1, 1.0F}, {2, 1.2F}, {10, 1.3F}}) {
        bonus->ApplyModification(player, orbs);
        EXPECT_EQ(player->OrbHandler()->OrbAttackMod, modifier) << orbs;
    }
    EXPECT_EQ(bonus->GetModificationValue(1), 1.1F);
    // The plain lookup counts from 1 and gives 0 past the end; holding on to the last entry is the
    // work of ApplyModification.
    EXPECT_EQ(bonus->GetModificationValue(10), 0);
}

}  // namespace
