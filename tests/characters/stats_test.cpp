/*
 * Checks the numbers behind a character: how level and rating become health and damage, and how
 * collected power-ups change them. The expected values are exact, so a change in the rounding or
 * in its order shows here.
 */
#include "characters/powerup_handler.h"
#include "support/duel_test.h"

namespace {

TEST(BaseStats, RoundsHealthToTensAndDamageHalfToEven) {
    BaseStats stats;
    stats.minHealth = 1000;
    stats.maxHealth = 2000;
    EXPECT_EQ(stats.GetHealth(1, 0.5F), 1070);
    EXPECT_EQ(stats.GetHealth(10, 0.5F), 1280) << "1274.9998 is first made 1275";

    stats.baseLevelMultiplier = 1;
    stats.minNormalAttack = 12;
    stats.maxNormalAttack = 13;
    // A rating of 0.5 gives 12.5, which goes to the even 12. A rating of 1.5 lies beyond the
    // maximum and gives 13.5, which goes to 14.
    EXPECT_EQ(stats.GetNormalAttack(0, 0.5F), 12);
    EXPECT_EQ(stats.GetNormalAttack(0, 1.5F), 14) << "ratings are not clamped";
}

using PowerupTest = DuelTest;

TEST_F(PowerupTest, EachTypeRaisesItsOwnStatsAndHealthKeepsItsShare) {
    rival->StunHandler()->currHp = 500;
    rival->IncreasePowerPack(1, PowerPackType::Health);
    rival->IncreasePowerPack(2, PowerPackType::Attack);

    EXPECT_EQ(rival->StunHandler()->maxHp, 1100);
    // Half of 1000 stays half of 1100.
    EXPECT_EQ(Hp(rival), 550);
    EXPECT_EQ(rival->GetAbilityDamage(ATKType::NORMAL), 120);
    EXPECT_EQ(rival->GetAbilityDamage(ATKType::SUPER), 240);
    EXPECT_EQ(rival->MoveSpeed, 5);
}

TEST_F(PowerupTest, AFourthPushesOutTheOldestAndItsBonus) {
    using enum PowerPackType;
    PowerupHandler& slots = *hero->PowerupHandler();
    std::vector<int> announced;
    slots.OnIncreasePointUp.Add(hero, [&](int held) { announced.push_back(held); });
    for (const PowerPackType type : {Attack, Attack, Speed, Attack}) {
        slots.IncreasePowerUp(type, 1);
    }

    // Three slots hold Attack, Speed and Attack once the oldest is gone, so the bonus is that of
    // two attacks. The fourth raises no announcement, yet the totals read below still count three
    // attacks.
    EXPECT_EQ(slots.PowerupTypeInSlot(1).type, Speed);
    EXPECT_EQ(hero->NormalAttackDamage, 120);
    EXPECT_THAT(announced, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(slots.streakMax(), 2);
    int attack = 0;
    int health = 0;
    int speed = 0;
    slots.GetPowerupPicked(attack, health, speed);
    EXPECT_EQ(std::tuple(attack, health, speed), std::tuple(3, 0, 1));
}

}  // namespace
