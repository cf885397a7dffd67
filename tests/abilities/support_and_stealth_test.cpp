/*
 * Covers the abilities that heal, shield, frighten and drain. Each test sets health or positions
 * first, casts, and reads the outcome at moments picked to fall inside or just after an effect.
 * The haunting tests share a fixture that equips the ability with short, fixed times.
 */
#include "support/ability_test.h"

namespace {

using Support = AbilityTest;

TEST_F(Support, TheBeamHealsTheTeamAndWashesEnemiesToItsEnd) {
    Equip("healing_beam", "values: {range: 10}, healingRadius: 1");
    const auto ally = AddAlly({1, 0, 6});
    const auto enemy = AddEnemy({-1, 0, 3});
    const auto aside = AddEnemy({2, 0, 3});
    ally->StunHandler()->SetCurrentHP(1);
    Cast();
    Run(1);
    EXPECT_EQ(ally->StunHandler()->currHp, 1 + hero->GetHealingAmount(ATKType::SUPER));
    EXPECT_EQ(HpLost(enemy), Damage());
    EXPECT_NEAR(enemy->Position().z, 10, 0.6);
    EXPECT_EQ(HpLost(aside), 0);
}

TEST_F(Support, AShieldOutlastsAPushAndEndsOnTime) {
    Equip("shield_up", "duration: 2, damageReducetionPercentage: 0.75");
    BasicMovement& body = *hero->BasicMovement();
    Cast();
    body.KnockBack({kRight, {.pushbackDistance = 1, .pushbackDuration = 0.2F}, false, false}, true,
                   false, nullptr, 0);
    Run(1.9);
    // While the shield holds, a reduction of 0.75 lets 25 of 100 through. The second blow comes at
    // 2.1 seconds, after the shield's 2, and costs the full 100, which makes 125.
    body.ReduceHealth(0, 100, false, nullptr);
    EXPECT_EQ(HpLost(hero), 25);
    Run(0.2);
    body.ReduceHealth(0, 100, false, nullptr);
    EXPECT_EQ(HpLost(hero), 125);
}

class Hauntings : public AbilityTest {
protected:
    /// At 60 frames a second, a drain every half second and one second of terror.
    Hauntings() {
        Equip("boo_special",
              "abilityDuration: 0.2, effectRadius: 30, debuffDuration: 1.25, delayPerDrain: 0.6, "
              "damageModifierPercentage: 1, healPercentage: 0.5");
    }
};

TEST_F(Hauntings, TerrorAndDrainOutlastTheSuperAndSpareAllies) {
    const auto enemy = AddEnemy({0, 0, 2});
    const auto ally = AddAlly({2, 0, 0});
    // Leaves room for the healing to show, which full health would not.
    hero->StunHandler()->SetCurrentHP(100);
    Cast();
    Run(0.9);
    EXPECT_TRUE(enemy->BasicMovement()->IsFeared);
    EXPECT_FALSE(ally->BasicMovement()->IsFeared);
    Run(1);
    EXPECT_FALSE(enemy->BasicMovement()->IsFeared);
    EXPECT_GT(enemy->Position().z, 6);
    // Two drains take 2 * Damage(), and the hero gets half of that back.
    EXPECT_EQ(HpLost(enemy), 2 * Damage());
    EXPECT_EQ(hero->StunHandler()->currHp, 100 + Damage());
}

TEST_F(Hauntings, NobodyStaysFearedAfterAKnockOutOrTheCastersLeaving) {
    const auto frail = AddEnemy({0, 0, 2});
    const auto sturdy = AddEnemy({2, 0, 0});
    // One health left, so the first drain is already a knock-out.
    frail->StunHandler()->SetCurrentHP(1);
    int kills = 0;
    ability->OnKillEnemy.Add(hero, [&] { ++kills; });
    Cast();
    Run(0.7);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(frail->BasicMovement()->IsFeared);

    // The terror has not run out yet, so the fear must end because the caster is gone.
    hero->GetEntity()->SetActive(false);
    EXPECT_FALSE(sturdy->BasicMovement()->IsFeared);
}

}  // namespace
