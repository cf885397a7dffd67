/*
 * Runs the dash abilities against characters, crates and walls and checks where the dash ends,
 * whom it hurts and what it leaves behind. Most tests share one plain dash of 10 units in half a
 * second and add their own tuning to it, so that positions and times can be worked out by hand.
 * Effects that come after the dash, such as pushes, bombs and clouds, need extra time to run
 * before they are measured.
 */
#include "abilities/projectiles/poison_projectile.h"
#include "arena/level/destructable_object.h"
#include "support/ability_test.h"

namespace {

// Ends in a comma so that more settings can follow. Linear movement makes the speed an even 20
// units a second, and the long cooldown keeps a charge from coming back by waiting.
constexpr const char* kPlainDash =
    "values: {range: 10, cooldown: 60}, dashDuration: 0.5, dashTweenType: Linear, ";

class Dashes : public AbilityTest {
protected:
    void EquipDash(const std::string& name, const std::string& tuning = {}) {
        Equip(name, kPlainDash + tuning);
    }
    /// Also waits for the pushes to end.
    void CastAndSettle(Vec3 aim = kForward) {
        // A failed assertion leaves this helper only; the test that called it goes on.
        ASSERT_TRUE(Cast(aim));
        FinishCast();
        Run(1);
    }
};

// The expected half fits a multiplier that falls evenly from 2 at the start to 0 at the full
// range: at 7.5 of 10 units it is 2 - 2 * 0.75 = 0.5. The second enemy stands where a dash that
// went on would reach it.
TEST_F(Dashes, ADashStopsAtItsFirstEnemyAndHurtsLessFromAfar) {
    EquipDash("dash", "minDamageMultiplier: 0, maxDamageMultiplier: 2");
    const auto ally = AddAlly({0, 0, 2});
    const auto untouchable = AddEnemy({0, 0, 4});
    const auto first = AddEnemy({0, 0, 7.5F});
    const auto second = AddEnemy({1.2F, 0, 9});
    untouchable->BasicMovement()->IsInvincible = true;
    CastAndSettle();

    EXPECT_NEAR(HpLost(first), Damage() / 2, 1);
    EXPECT_GT(first->Position().z, 10);
    EXPECT_EQ(HpLost(ally) + HpLost(untouchable) + HpLost(second), 0);
    EXPECT_LT(hero->Position().z, 7);
}

// Crates with 1 health break and let the dash through, four times in a row here. The wall is 2
// deep around z = 9, so its near face is at 8, and the dash has to end before it although its
// range is 10.
TEST_F(Dashes, ADashNeverPassesAWallHoweverManyCratesStandBeforeIt) {
    EquipDash("dash", "obstacleCollisionWidth: 0.25");
    for (const float z : {2.0F, 3.0F, 4.0F, 5.0F}) {
        AddCrate({0, 0, z}, 1);
    }
    AddWall({0, 0, 9}, {8, 2});
    CastAndSettle();
    EXPECT_NEAR(hero->Position().z, 6.5, 0.01);
}

TEST_F(Dashes, ACrateThatSurvivesStopsADash) {
    EquipDash("dash");
    const auto crate = AddCrate({0, 0, 5}, 3)->Get<DestructableObject>();
    CastAndSettle();
    EXPECT_EQ(crate->Health(), 2);
    EXPECT_LT(hero->Position().z, 4.5);
}

TEST_F(Dashes, AKnockOutIsCreditedOnceWhetherByTheHitOrByTheWall) {
    EquipDash("dash", "minDamageMultiplier: 1, maxDamageMultiplier: 1");
    int kills = 0;
    ability->OnKillEnemy.Add(hero, [&] { ++kills; });
    AddWall({0, 0, 7}, {8, 2});
    // The hit leaves 1 HP, so it takes the push into the wall to finish the enemy. That must count
    // as a single kill.
    AddEnemy({0, 0, 4})->StunHandler()->SetCurrentHP(Damage() + 1);
    CastAndSettle();
    EXPECT_EQ(kills, 1);

    // Placed from where the first dash ended. With 1 HP the hit itself is enough, and no wall is
    // needed.
    AddEnemy(hero->Position() + Vec3(4, 0, 0))->StunHandler()->SetCurrentHP(1);
    CastAndSettle(kRight);
    EXPECT_EQ(kills, 2);
}

// The crate keeps 2 of its 3 health and still does not stop this dash, unlike the plain one: the
// hero covers all 10 units. Invincibility is read before and after `FinishCast`, as it must last
// no longer than the cast.
TEST_F(Dashes, AnEpicDashHitsEverythingInItsWayOnceAndIsSafeMeanwhile) {
    EquipDash("epic_dash", "minDamageMultiplier: 1, maxDamageMultiplier: 1");
    const auto left = AddEnemy({-1, 0, 3});
    const auto right = AddEnemy({1, 0, 6});
    const auto crate = AddCrate({0, 0, 8}, 3)->Get<DestructableObject>();
    Cast();
    EXPECT_TRUE(hero->BasicMovement()->IsInvincible);
    FinishCast();

    EXPECT_FALSE(hero->BasicMovement()->IsInvincible);
    EXPECT_EQ(HpLost(left), Damage());
    EXPECT_EQ(HpLost(right), Damage());
    EXPECT_EQ(crate->Health(), 2);
    EXPECT_NEAR(hero->Position().z, 10, 0.01);
}

// The wall's near face is 0.6 from the caster, so touching it at the start must not count as an
// obstacle when the aim leads away.
TEST_F(Dashes, DashingAwayFromAWallThatTheCasterFacesIsNotCutShort) {
    AddWall({0, 0, 1.6F}, {8, 2});
    for (const char* name : {"epic_dash", "bullet_dash"}) {
        EquipDash(name);
        CastAndSettle(-kForward);
        EXPECT_LT(hero->Position().z, -8) << name;
    }
}

// A bounce comes without a window in which the victim may not move, so it may dash away.
TEST_F(Dashes, ADashCastDuringABounceLeavesTheBounceBehind) {
    EquipDash("dash");
    AddWall({3, 0, 0}, {2, 8});
    const KnockbackData push(1, 0, 0, 4, 0.4F, 0.5F, 0, Ease::Linear, Ease::Linear, Ease::Linear,
                             false, false);
    hero->BasicMovement()->KnockBack(push, true, false, {}, 0);
    int frames = 0;
    while (!Cast(kForward) && ++frames < 120) {
        Step();
    }
    ASSERT_LT(frames, 120);
    // Had the bounce kept moving the hero too, some frame would show a leap. Sixty frames cover
    // the whole dash and as much time again.
    float longestStep = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const Vec3 before = hero->Position();
        Step();
        longestStep = std::max(longestStep, Distance(WithY(before), WithY(hero->Position())));
    }
    // A dash of 10 units in 0.5 s goes a third of a unit a frame.
    EXPECT_LT(longestStep, 0.5F);
    EXPECT_GT(hero->Position().z, 5);
}

TEST_F(Dashes, AHealingDashTreatsAllyAndEnemyOnceEach) {
    EquipDash("healing_dash");
    const auto ally = AddAlly({0, 0, 3});
    const auto enemy = AddEnemy({0, 0, 6});
    // Both start below full health, or a healing could not show. The caster's own HP must stay at
    // 100.
    ally->StunHandler()->SetCurrentHP(100);
    hero->StunHandler()->SetCurrentHP(100);
    Cast();
    FinishCast();
    EXPECT_FLOAT_EQ(ally->StunHandler()->currHp, 100 + hero->GetHealingAmount(ATKType::NORMAL));
    EXPECT_EQ(hero->StunHandler()->currHp, 100);
    EXPECT_EQ(HpLost(enemy), Damage());
}

// The stunned first enemy does not use up a strike: the limit of 2 covers the second and the
// third. The fourth is about 1.3 units from the third, so a chain that went on would easily find
// it. The stun of 5 seconds outlasts the settling and can still be read afterwards.
TEST_F(Dashes, ALightningDashStunsItsFirstEnemyAndThenStrikesOnlyAsManyAsItMay) {
    EquipDash("lightning_dash", "maxStrikeCount: 2, stunDuration: 5");
    const auto first = AddEnemy({0, 0, 4});
    const auto second = AddEnemy({3, 0, 4});
    // The last jump passes close by the fourth, which must not start a chain of its own.
    const auto third = AddEnemy({7, 0, 4});
    const auto fourth = AddEnemy({7.4F, 0, 2.8F});
    CastAndSettle();

    EXPECT_TRUE(first->BasicMovement()->IsStunned);
    EXPECT_EQ(first->Position(), Vec3(0, 0, 4));
    EXPECT_EQ(HpLost(second), Damage());
    EXPECT_EQ(HpLost(third), Damage());
    EXPECT_EQ(HpLost(fourth), 0);
    // The hero's mesh has to be visible again once the jumps are over.
    EXPECT_TRUE(hero->meshes.at(0)->IsActive());
}

TEST_F(Dashes, ALightningDashsJumpToAMinionThatVanishedMeanwhileStrikesNothingAndEnds) {
    EquipDash("lightning_dash", "maxStrikeCount: 3, blinkDelay: 0.5");
    AddEnemy({0, 0, 4});
    const auto minion = AddEnemy({3, 0, 4});
    const auto last = AddEnemy({6, 0, 4});
    minion->isMinorCharacter = true;
    ASSERT_TRUE(Cast());
    // Stops inside the blink delay of 0.5, after the target is chosen and before the hero gets
    // there.
    Run(0.4);
    ASSERT_TRUE(ability->IsCasting) << "the jump to the minion is on its way";
    minion->BasicMovement()->Suicide();
    ASSERT_FALSE(minion->GetEntity()->IsActive());
    FinishCast();
    Run(1);

    EXPECT_EQ(HpLost(minion), 0);
    // Three strikes were allowed, so it is the lost target that ends the chain here, not the
    // limit.
    EXPECT_EQ(HpLost(last), 0) << "as after a jump to a knocked-out enemy, the cast ends";
    EXPECT_THAT(warnings, testing::Not(testing::Contains(testing::HasSubstr("inactive"))));
    EXPECT_TRUE(hero->meshes.at(0)->IsActive());
}

// The wall at 7 blocks the way before the range of 10 is used up, yet the cast still lasts the
// full 0.5 seconds.
TEST_F(Dashes, APushDashShovesSidewaysFacesBackAndAlwaysTakesItsFullTime) {
    EquipDash("push_dash");
    AddWall({0, 0, 7}, {2, 2});
    const auto enemy = AddEnemy({1.2F, 0, 2});
    Cast();
    EXPECT_NEAR(FinishCast(), 0.5, 0.04);
    EXPECT_LT(hero->model->Forward().z, -0.99);
    EXPECT_EQ(HpLost(enemy), Damage());
    EXPECT_GT(enemy->Position().x, 3);
}

// The first dash runs its full range and arrives 2.5 from the enemy, inside the radius of 3. In
// the second, the enemy at 15 is in the way and stops the hero, so the bystander next to that spot
// stays unhurt.
TEST_F(Dashes, ARockBashStrikesAroundItsArrivalUnlessItWasStopped) {
    EquipDash("rock_bash", "bashRadius: 3, isStopByFirstContact: true");
    const auto beside = AddEnemy({2.5F, 0, 10});
    CastAndSettle();
    EXPECT_EQ(HpLost(beside), Damage());
    EXPECT_GT(beside->Position().x, 4);

    const auto bystander = AddEnemy({-2.5F, 0, 14});
    AddEnemy({0, 0, 15});
    CastAndSettle();
    EXPECT_EQ(HpLost(bystander), 0);
}

TEST_F(Dashes, ABulletDashLeavesABombThatSparesAllies) {
    EquipDash("bullet_dash", "delayDuration: 1, explodeRadius: 3, bombDamageMultiplier: 2");
    const auto ally = AddAlly({2, 0, 0});
    const auto enemy = AddEnemy({0, 0, -2});
    Cast();
    // The dash is over by now, but the bomb with its delay of 1 second is not due. Ally and enemy
    // are both 2 units from the start, inside its radius, so sides alone decide who is hurt.
    Run(0.9);
    EXPECT_NEAR(hero->Position().z, 8.5, 0.01);
    EXPECT_EQ(HpLost(enemy), 0);
    Run(1);
    EXPECT_EQ(HpLost(enemy), 2 * Damage());
    EXPECT_LT(enemy->Position().z, -4);
    EXPECT_EQ(HpLost(ally), 0);
}

// A cloud every 2 units from 0 to 10 makes six. The enemy at 15 is beyond the dash itself, so its
// damage comes from the clouds.
TEST_F(Dashes, ASprayDashSendsOutSixCloudsThatPoisonAndFade) {
    EquipDash("spray_dash", "distancePerWave: 2, lifeSpan: 2, damageTickInterval: 0.5");
    const auto enemy = AddEnemy({0, 0, 15});
    CastAndSettle();
    EXPECT_EQ(FindAll<PoisonProjectile>().size(), 6U);
    Run(2);
    EXPECT_GE(HpLost(enemy), 2 * Damage());
    EXPECT_TRUE(FindAll<PoisonProjectile>().empty());
}

// A path of 20 units at 45 degrees covers about 14 in x, bounce or not, while z turns at the wall
// and comes back below the start.
TEST_F(Dashes, APoisonSkinBouncesAtTheAngleItCameIn) {
    Equip("poison_skin", "values: {range: 20}, waveInterval: 0.1, lifeSpan: 5");
    AddWall({0, 0, 7}, {60, 2});
    Cast({1, 0, 1});
    const float seconds = FinishCast();
    EXPECT_GT(hero->Position().x, 10);
    EXPECT_LT(hero->Position().z, -1);
    Run(1);
    // One cloud per 0.1 seconds of the cast; their life of 5 seconds keeps them there to be
    // counted.
    EXPECT_NEAR(FindAll<PoisonProjectile>().size(), seconds / 0.1, 2);
}

// The walls leave 0.6 on either side of the caster, hardly more than the collision width. Bouncing
// between them must end the cast at once and take the invincibility with it.
TEST_F(Dashes, APoisonSkinWedgedBetweenWallsEnds) {
    Equip("poison_skin", "obstacleCollisionWidth: 0.5");
    AddWall({0, 0, 1.6F}, {8, 2});
    AddWall({0, 0, -1.6F}, {8, 2});
    Cast();
    EXPECT_LT(FinishCast(), 0.2);
    EXPECT_FALSE(hero->BasicMovement()->IsInvincible);
}

}  // namespace
