/*
 * Exercises launch pads, portals and closing walls by placing characters on them and letting the
 * rig run their timers. Positions and the movement flags of BasicMovement show who was moved and
 * who has control. The closing walls are driven by hand through NetworkStepUpdate, and their units
 * are counted after each step.
 */
#include "arena/level/enclosing_walls.h"
#include "arena/level/spikes.h"
#include "characters/movement/basic_movement.h"
#include "engine/render/particle_system.h"
#include "support/arena_test.h"

namespace {

using MapObjectsTest = ArenaTest;

TEST_F(MapObjectsTest, APadThrowsWhoeverStaysOnItByTheSameOffsetAndGivesBackControl) {
    OpenArena(
        "Pad: {template: match/machines/launch_pad, position: [-8, 0, -3], rotation: [0, 90, 0]}");
    const Ref<PlayerHandler> ally = allies.front();
    Place(player, {-8.3F, 0, -3});
    Place(ally, {-7.7F, 0, -3});
    const Vec3 playerStart = player->Position();
    rig->Wait(0.3);
    // Leaving does not spoil the charge of whoever stays.
    Place(ally, {-8, 0, 3});
    // By now the player has stood on the pad for 0.9 seconds but only 0.6 since the ally left, so
    // a charge restarted by that departure would have had less time.
    rig->Wait(0.6);
    EXPECT_TRUE(player->BasicMovement()->IsLaunching);
    EXPECT_FALSE(ally->BasicMovement()->IsLaunching);
    rig->Wait(1.5);
    EXPECT_FALSE(player->BasicMovement()->IsLaunching);
    // The throw is measured from where the player stood, not from the pad: -8.3 plus 12 gives 3.7.
    EXPECT_NEAR(Distance(player->Position(), playerStart + Vec3(12, 0, 0)), 0, 0.3);
    EXPECT_NEAR(Distance(ally->Position(), Vec3(-8, 0, 3)), 0, 0.3);
}

TEST_F(MapObjectsTest, APortalSendsWhoeverChannelsOnAndBothEndsRest) {
    OpenArena(R"(
        Portal A: {template: match/machines/portal, position: [-12, 0, -3],
                   LevelObjPortal: {linkedPortal: Portal B}},
        Portal B: {template: match/machines/portal, position: [10, 0, -3],
                   LevelObjPortal: {linkedPortal: Portal A}})");
    const auto isAt = [&](Vec3 point) { return Distance(player->Position(), point) < 0.5F; };
    Place(player, {-12, 0, -3});
    rig->Wait(1.2);
    EXPECT_TRUE(isAt({10, 0, -3}));
    // Staying in the far portal sends the character back only once that portal has rested.
    rig->Wait(2);
    EXPECT_TRUE(isAt({10, 0, -3}));
    rig->Wait(2.5);
    EXPECT_TRUE(isAt({-12, 0, -3}));
}

TEST_F(MapObjectsTest, NoStunTakesHoldOfACharacterHalfwayThroughAPortal) {
    OpenArena(R"(
        Portal A: {template: match/machines/portal, position: [-12, 0, -3],
                   LevelObjPortal: {linkedPortal: Portal B}},
        Portal B: {template: match/machines/portal, position: [10, 0, -3],
                   LevelObjPortal: {linkedPortal: Portal A}})");
    BasicMovement& legs = *player->BasicMovement();
    rig->Wait(4.5);
    Place(player, {-12, 0, -3});
    // Until returns while the teleport is still in progress, and the calls below must come before
    // the next step to hit that state.
    rig->Until([&] { return legs.IsTeleporting; }, "the teleport", 3);
    legs.Stun(1);
    // Neither the stun nor this request for movement takes effect during the teleport, which gives
    // movement back itself when it ends.
    legs.MovementActivate(true);
    EXPECT_FALSE(legs.IsStunned);
    EXPECT_FALSE(legs.IsMovementActivate());
    rig->Step(2);
    EXPECT_FALSE(legs.IsTeleporting);
    EXPECT_TRUE(legs.IsMovementActivate());
    EXPECT_LT(Distance(player->Position(), Vec3(10, 0, -3)), 0.5F);
}

TEST_F(MapObjectsTest, TheClosingWallsCloseRingByRingAndKeepTheGasOfOnlyOneCellInFive) {
    // The huge interval keeps the timer from closing a second ring, so later rings come from the
    // explicit steps.
    OpenArena(R"(Walls: {position: [-40, 0, 20], EnclosingWalls: {dimension: [10, 0, 10],
        data: {initialDelay: 0.1, intervalDelay: 9999, template: match/machines/gas}}})");
    const Ref<EnclosingWalls> walls = FindFirst<EnclosingWalls>();
    const auto units = [&] { return walls->GetEntity()->GetAllInChildren<LevelObjSpikes>(); };
    const auto gassed = [&] {
        // Each call lets three seconds pass so that gas started or stopped by the last step has
        // settled before the count.
        rig->Wait(3);
        return std::ranges::count_if(
            units(), [](const Ref<LevelObjSpikes>& unit) { return unit->gasVFX->IsPlaying(); });
    };
    rig->Wait(0.5);
    // The outer ring of a 10 by 10 grid has 4 * 9 = 36 cells, and the next one 4 * 7 = 28.
    EXPECT_EQ(units().size(), 36);
    EXPECT_EQ(gassed(), 36);
    walls->NetworkStepUpdate(1);
    EXPECT_EQ(units().size(), 36 + 28);
    // The older ring keeps one cell in five, so 36 cells leave 8, rounded up, while the new ring
    // is gassed in full.
    EXPECT_EQ(gassed(), 8 + 28);

    // Jumping from step 1 to 4 builds only the innermost 2 by 2 ring; the rings between, of 20 and
    // 12 cells, are not filled in.
    walls->NetworkStepUpdate(4);
    ASSERT_EQ(units().size(), 36 + 28 + 4);
    std::vector<Vec3> middle;
    for (const Ref<LevelObjSpikes>& unit : units()) {
        const Vec3 at = unit->GetEntity()->LocalPosition();
        if (at.x > 7 && at.z > 7 && at.x < 11 && at.z < 11) {
            middle.push_back(at);
        }
    }
    EXPECT_THAT(middle, testing::UnorderedElementsAre(Vec3(8, 2, 8), Vec3(8, 2, 10), Vec3(10, 2, 8),
                                                      Vec3(10, 2, 10)));
    // No cells remain inside the centre, so a further step adds nothing.
    walls->NetworkStepUpdate(5);
    EXPECT_EQ(units().size(), 36 + 28 + 4);
}

}  // namespace
