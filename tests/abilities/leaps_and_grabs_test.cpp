/*
 * Plays out the leap, the charge bash, the rift walk, the pull and the web among walls, crates,
 * allies and enemies, then measures where everybody stands and what health they lost. Each test
 * equips one ability with values of its own, places the targets, casts, and lets enough time run
 * for the effect to finish. Places are reckoned from the hero at the origin, so a second cast
 * within a test starts from wherever the first one left the hero.
 */
#include "arena/level/destructable_object.h"
#include "support/ability_test.h"

namespace {

using Leaps = AbilityTest;

TEST_F(Leaps, ALeapClearsWallsButLandsShortOfOneAndOfTheBoundary) {
    AddWall({0, 0, 5}, {2, 2});
    AddWall({5, 0, 0}, {2, 2}, "BOUNDARIES");
    AddWall({-10, 0, 0}, {2, 2});
    // With a range of 10 the full stick lands at 9.5 and half of it at 4.75, the same share of the
    // nominal distance.
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 0, -0.5F}, {0, 0, -4.75F}},  // Half the stick, half the way.
        {{0, 0, -3}, {0, 0, -9.5F}},      // An auto-aim offset counts as the full stick.
        {{0, 0, 1}, {0, 0, 9.5F}},        // Over a wall.
        {{1, 0, 0}, {3.3F, 0, 0}},        // At the boundary.
        {{-1, 0, 0}, {-8, 0, 0}},         // Aimed into a wall.
    };
    for (const auto& [aim, landing] : cases) {
        Equip("leap", "values: {range: 10}, duration: 1, durationUp: 0.5, wallCollisionWidth: 0.3");
        Cast(aim);
        // The flight time shrinks with the stick: an aim of 0.5 takes half of the one second,
        // while an aim of 3 is clamped to 1 and takes all of it.
        EXPECT_NEAR(FinishCast(), Clamp01(Length(aim)), 0.04);
        Step(3);
        EXPECT_LT(Distance(hero->Position(), landing), 0.1) << aim.x << ", " << aim.z;
        // Every landing is measured from the origin, so this hero has to be gone before the next
        // case equips a new one.
        hero->GetEntity()->Destroy();
        Step();
    }
}

TEST_F(Leaps, TheLandingThrowsEnemiesOutwardsAndAnInterruptionNeverEndsInAWall) {
    Equip("leap", "values: {range: 10}, duration: 1, durationUp: 0.5, aoeRadiue: 2.5");
    const auto enemy = AddEnemy({2, 0, 9.5F});
    const auto ally = AddAlly({-2, 0, 9.5F});
    AddWall({0, 0, 5}, {2, 2});
    Cast();
    Run(2);
    EXPECT_EQ(HpLost(enemy), Damage());
    EXPECT_GT(enemy->Position().x, 4);
    EXPECT_EQ(HpLost(ally), 0);

    // The way back starts at z 9.5 and would land at the origin. Half a second in, the hero is
    // above the wall at z 5, and the interruption must still put it down at the landing place.
    Cast(-kForward);
    Run(0.5);
    hero->BasicMovement()->InteruptMovementAbility.Raise();
    EXPECT_LT(Length(hero->Position()), 0.1);
}

using Bashes = AbilityTest;

TEST_F(Bashes, TheBlastFollowsTheChargeAndDrivesEnemiesAlongTheRush) {
    Equip("charge_bash",
          "values: {range: 6}, dashDuration: 0.4, chargeDuration: 0.5, impactRadius: 3");
    AddWall({0, 0, 4.6F}, {1, 2});
    const auto beside = AddEnemy({2, 0, 3});
    const auto ally = AddAlly({-2, 0, 3});
    // This one is 2.5 away from the blast at z 3, inside the radius of 3, so only its respawning
    // spares it.
    const auto respawning = AddEnemy({-2, 0, 1.5F});
    respawning->BasicMovement()->IsRespawning = true;
    Cast();
    // The wall stops the rush at 3 of its 6 units, which takes half of the 0.4 seconds; the charge
    // of 0.5 then follows in full.
    EXPECT_NEAR(FinishCast(), 0.2 + 0.5, 0.05);
    EXPECT_NEAR(hero->Position().z, 3, 0.05);
    Run(1);
    EXPECT_EQ(HpLost(beside), Damage());
    // Driven along the rush and not away from the blast: z grows while x stays.
    EXPECT_NEAR(beside->Position().x, 2, 0.01);
    EXPECT_GT(beside->Position().z, 5);
    EXPECT_EQ(HpLost(ally) + HpLost(respawning), 0);
}

using Rifts = AbilityTest;

TEST_F(Rifts, ARiftStrikesTwiceDragsInAndIsGivenBackByAKnockOut) {
    Equip("rift_walk",
          "values: {range: 12, cooldown: 60}, impactRadius: 2, pullRadius: 5, "
          "instantDmgMultiplier: 2, pullDmgMultiplier: 1");
    const auto onThePath = AddEnemy({0, 0, 3});
    const auto immune = AddEnemy({-2, 0, 12});
    const auto outer = AddEnemy({4, 0, 12});
    immune->BasicMovement()->IsCCImmune = true;
    Cast();
    Run(2);
    EXPECT_EQ(HpLost(onThePath), 0);
    // The rift opens at z 12. At 2 units the immune enemy takes both the impact, doubled, and the
    // pull, hence 3; the outer one at 4 units takes the pull alone. Immunity stops the dragging,
    // not the damage.
    EXPECT_EQ(HpLost(immune), 3 * Damage());
    EXPECT_NEAR(immune->Position().x, -2, 0.1);
    EXPECT_EQ(HpLost(outer), Damage());
    EXPECT_LT(outer->Position().x, 1.2);
    EXPECT_FALSE(ability->IsReady());

    ability->ResetCooldown();
    // The way back ends 3 units from this enemy, within the pull, and one health makes that a
    // knock-out. With a cooldown of 60, only giving it back can make the ability ready two seconds
    // later.
    onThePath->StunHandler()->SetCurrentHP(1);
    Cast(-kForward);
    Run(2);
    EXPECT_TRUE(ability->IsReady());
}

using Tongues = AbilityTest;

TEST_F(Tongues, TheFirstEnemyIsFlungPastTheCasterAndACrateIsHitOnce) {
    Equip("pull_smack",
          "values: {range: 9}, isBlockByWall: true, "
          "knockbackData: {wallKnockback: {pushbackDistance: 3, pushbackDuration: 0.4}}");
    const Ref<Entity> crate = AddCrate({1, 0, 2.5F}, 5);
    const auto ally = AddAlly({-1, 0, 2});
    const auto first = AddEnemy({0, 0, 4});
    const auto second = AddEnemy({0, 0, 7});
    Cast();
    Run(2);
    EXPECT_EQ(crate->Get<DestructableObject>()->Health(), 4);
    EXPECT_EQ(HpLost(first), Damage());
    EXPECT_NEAR(first->Position().z, -3, 0.4);
    EXPECT_EQ(HpLost(ally) + HpLost(second), 0);

    // The first enemy now lies behind the hero, so the second is next in line at 7, within the
    // range of 9, and only the wall keeps the tongue off it.
    AddWall({0, 0, 5}, {2, 1});
    ability->ResetCooldown();
    ASSERT_TRUE(Cast());
    Run(2);
    EXPECT_EQ(HpLost(second), 0);
}

TEST_F(Tongues, AStunInTheWindUpKeepsTheTongueIn) {
    Equip("pull_smack");
    const auto enemy = AddEnemy({0, 0, 3});
    Cast();
    hero->BasicMovement()->Stun(0.1F);
    // Far longer than the stun, so a tongue that was merely delayed would show as a hit.
    Run(2);
    EXPECT_EQ(HpLost(enemy), 0);
}

using Webs = AbilityTest;

TEST_F(Webs, AWebReelsInAnybodyButTheInvincibleAndReelsTheCasterToAWall) {
    Equip("web", "values: {cooldown: 0}, webDistance: 9, webTravelSpeed: 2");
    const auto ally = AddAlly({0, 0, 7});
    const auto invincible = AddEnemy({7, 0, 0});
    invincible->BasicMovement()->IsInvincible = true;
    AddWall({0, 0, -6}, {2, 2});
    const auto shoot = [&](Vec3 aim) {
        EXPECT_TRUE(Cast(aim));
        return FinishCast();
    };

    EXPECT_NEAR(shoot(-kRight), 0.5, 0.04);
    shoot(kForward);
    EXPECT_NEAR(ally->Position().z, 2, 0.05);
    EXPECT_TRUE(ally->BasicMovement()->IsMovementActivate());
    shoot(kRight);
    EXPECT_EQ(invincible->Position().x, 7);
    // This shot comes last because it moves the hero, and the places before it are measured from
    // the origin.
    shoot(-kForward);
    EXPECT_NEAR(hero->Position().z, -3, 0.05);
}

TEST_F(Webs, NeitherPullEndsInsideAWall) {
    Equip("web", "values: {cooldown: 0}");
    // A catch normally ends 2 in front of the caster. This enemy is nearer than that, so the pull
    // would push it outwards, into the wall.
    const auto pinned = AddEnemy({0, 0, 1.1F});
    AddWall({0, 0, 2.7F}, {2, 2});
    Cast();
    FinishCast();
    EXPECT_LT(pinned->Position().z, 1.25);

    // Reeling in stops the hero 3 short of the middle of a wall. Here that would be 1.8 - 3 =
    // -1.2, backwards into the wall on the other side.
    AddWall({1.8F, 0, 0}, {2, 2});
    AddWall({-1.8F, 0, 0}, {2, 2});
    Cast(kRight);
    FinishCast();
    EXPECT_GT(hero->Position().x, -0.35);
}

}  // namespace
