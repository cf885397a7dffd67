/*
 * Casts blinks, an ambush and bullet storms in a small arena and checks where the caster ends up
 * and who is hurt. A test equips an ability with its own tuning, places characters and walls,
 * casts, and lets time pass before it measures. The distances and times are chosen so that a wrong
 * rule gives a clearly different number.
 */
#include "abilities/projectiles/projectile.h"
#include "support/ability_test.h"

namespace {

using Blinks = AbilityTest;

TEST_F(Blinks, ABlinkCrossesWallsButNeverEndsInOneOrOutsideTheArena) {
    AddWall({0, 0, 5}, {2, 2});
    AddWall({4, 0, 0}, {2, 2}, "BOUNDARIES");
    AddWall({-10, 0, 0}, {2, 2});
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 0, -0.5F}, {0, 0, -5}},  // Half the stick, half the way.
        {{0, 0, 1}, {0, 0, 10}},      // Over a wall.
        {{0, 0, 0.5F}, {0, 0, 4}},    // Aimed into it.
        {{1, 0, 0}, {3, 0, 0}},       // Over the boundary.
        {{-1, 0, 0}, {-9, 0, 0}},     // The full range lies in a wall.
    };
    // The arrivals are counted from the origin, so each case needs a hero that starts there and
    // not where the last blink ended.
    for (const auto& [aim, arrival] : cases) {
        Equip("blink", "values: {range: 10}");
        Cast(aim);
        FinishCast();
        EXPECT_LT(Distance(hero->Position(), arrival), 0.6) << aim.x << ", " << aim.z;
        hero->GetEntity()->Destroy();
        Step();
    }
}

// The destination is fixed at the cast: the hero moved to (20, 0, 20) still arrives at (0, 0, 10),
// not at (20, 0, 30).
TEST_F(Blinks, APortalTakingTheCasterMeanwhileDoesNotCarryTheBlinkAlong) {
    Equip("blink", "values: {range: 10}");
    Cast(kForward);
    hero->GetEntity()->SetPosition({20, 0, 20});
    FinishCast();
    EXPECT_LT(Distance(hero->Position(), {0, 0, 10}), 0.6);
}

TEST_F(Blinks, ABlinkCastDuringABounceStaysWhereItLands) {
    Equip("blink", "values: {range: 10}");
    AddWall({3, 0, 0}, {2, 8});
    const KnockbackData push(1, 0, 0, 4, 0.4F, 0.5F, 0, Ease::Linear, Ease::Linear, Ease::Linear,
                             false, false);
    hero->BasicMovement()->KnockBack(push, true, false, {}, 0);
    int frames = 0;
    // Tries once a frame until the bounce lets a cast through. After 120 refusals `frames` is 120,
    // which the assertion below tells apart from a cast accepted on the last try, at 119.
    while (!Cast(-kForward) && ++frames < 120) {
        Step();
    }
    ASSERT_LT(frames, 120);
    const float startX = hero->Position().x;
    FinishCast();
    // Gives what is left of the bounce time to show itself as a sideways drift from `startX`.
    Run(1);
    EXPECT_LT(hero->Position().z, -9);
    EXPECT_NEAR(hero->Position().x, startX, 0.6);
}

// Both enemies stand 2.5 from the arrival, within the radius of 3. The one with 1 HP is knocked
// out, which must return the charge: the second cast comes about a second later, far inside the
// cooldown of 60.
TEST_F(Blinks, OnlyAKnockOutOnArrivalGivesTheSuperBack) {
    Equip("blink", "values: {range: 10, cooldown: 60}, impactRadius: 3");
    AddEnemy({2.5F, 0, 10})->StunHandler()->SetCurrentHP(1);
    const auto survivor = AddEnemy({-2.5F, 0, 10});
    Cast();
    Run(1);
    EXPECT_EQ(HpLost(survivor), Damage());
    EXPECT_GT(survivor->Position().z, 12);

    // Halfway along the blink back, 5 from either end and so outside the radius of 3. It is
    // knocked out all the same, but that returns no charge.
    const auto onThePath = AddEnemy({0, 0, 5});
    onThePath->StunHandler()->SetCurrentHP(1);
    ASSERT_TRUE(Cast(-kForward));
    Run(0.5);
    EXPECT_TRUE(onThePath->BasicMovement()->IsRespawning);
    EXPECT_EQ(ability->CurrCharges, 0);
}

using Ambush = AbilityTest;

TEST_F(Ambush, TheScareComesAtABumpOrWhenTheTimeIsUp) {
    Equip("boo_normal", "invisibleDuration: 2, impactRadius: 3, characterCollisionWidth: 0.8");
    const auto behind = AddEnemy({0, 0, -2});
    // Closer than any enemy, yet an ally must not set off the scare, so the cast lasts its full 2
    // seconds.
    AddAlly({0, 0, 1.2F});
    Cast();
    EXPECT_GT(hero->BasicMovement()->MoveSpeedMod(), 1);
    EXPECT_NEAR(FinishCast(), 2, 0.04);
    EXPECT_EQ(HpLost(behind), Damage());

    Run(1);
    const auto bumped = AddEnemy({1.1F, 0, 0.3F});
    Cast();
    EXPECT_LT(FinishCast(), 0.1);
    // Longer than the 2 seconds the scare could have waited, so a timer left over from the bumped
    // cast would show as a second hit.
    Run(2.5);
    EXPECT_EQ(HpLost(bumped), Damage());
    EXPECT_FLOAT_EQ(hero->BasicMovement()->MoveSpeedMod(), 1);
}

using Storms = AbilityTest;

TEST_F(Storms, AStormSpreadsItsBulletsOverTheBoost) {
    Equip("bullet_storm", "bulletAmount: 10, speedIncreamentDuration: 1, lifeSpan: 5");
    Cast();
    EXPECT_NEAR(FinishCast(), 1, 0.2);
    EXPECT_EQ(FindAll<Projectile>().size(), 10U);
    // Outlasts the life of 5 seconds even for a bullet fired at the very end of the cast.
    Run(5.1);
    EXPECT_TRUE(FindAll<Projectile>().empty());
}

TEST_F(Storms, AnAngleThatNoDrawCanKeepIsAContentError) {
    EXPECT_THROW(Equip("bullet_storm", "minAngleDifference: 180"), ContentError);
}

TEST_F(Storms, AnAimedBulletFliesThroughAlliesAndEnemiesUntilAWall) {
    Equip("knockback_bullet_storm",
          "bulletAmount: 1, bulletSpeed: 20, lifeSpan: 5, knockback: {pushbackDistance: 5.5}");
    const Ref<PlayerHandler> ally = AddAlly({0, 0, 2});
    const Ref<PlayerHandler> near = AddEnemy({0, 0, 4});
    const Ref<PlayerHandler> immune = AddEnemy({0.8F, 0, 6});
    const Ref<PlayerHandler> sheltered = AddEnemy({0, 0, 20});
    immune->BasicMovement()->IsCCImmune = true;
    AddWall({0, 0, 16}, {4, 2});
    // The height in the aim must not count, or the bullet would climb over everyone. In 2 seconds
    // at speed 20 it could fly 40 units, so it is the wall at 16 that shelters the enemy at 20.
    Cast({0, 5, 1});
    Run(2);

    EXPECT_EQ(HpLost(near), Damage());
    EXPECT_GT(near->Position().z, 6);
    EXPECT_EQ(HpLost(immune), Damage());
    // Immunity stops the push but not the damage.
    EXPECT_NEAR(immune->Position().z, 6, 0.2);
    EXPECT_EQ(HpLost(ally) + HpLost(sheltered), 0);
}

}  // namespace
