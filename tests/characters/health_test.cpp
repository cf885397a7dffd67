/*
 * Lets two characters hurt each other and follows health from the blow to the knock-out and the
 * return. Damage enters through the movement component, a status effect, a gas area or a hazard,
 * and the results are read from the stun handler, which holds the health. Much of the behaviour
 * depends on timers, so the running times are chosen to fall just before or after a tick. Both
 * characters start with 1000 health.
 */
#include "abilities/ability_handler.h"
#include "analytics/game/session_recorder.h"
#include "arena/level/contacts.h"
#include "arena/level/hazards.h"
#include "arena/orbs/orb.h"
#include "arena/orbs/orb_carrier.h"
#include "characters/status/status_handler.h"
#include "support/duel_test.h"

namespace {

class HealthTest : public DuelTest {
protected:
    // Returns true only for the blow that knocks the rival out; a further blow while it is already
    // out returns false.
    bool HitRival(float damage) { return Legs(rival).ReduceHealth(0, damage, true, hero); }

    void Poison(Ref<PlayerHandler> victim, Ref<PlayerHandler> source, float damage) {
        victim->StatusHandler()->AddStatusEffects(
            std::make_shared<PoisonEffect>(damage, 0.5F, 1.8F, nullptr, source, CountKills()));
    }
};

TEST_F(HealthTest, DamageIsFilteredByTeamThenReducedThenRounded) {
    struct Case {
        int hurtBy;
        Ref<PlayerHandler> source;
        float reduction;
        float damage;
        float left;
    };
    // 12.6 is rounded to 13 and leaves 987, while 0.5 is rounded to 0 and costs nothing. A
    // reduction of 0.25 turns 40 into 30. Team number 0 lets the hero's blow through and 2 keeps
    // it out; a blow without a source counts as a hazard.
    const Case cases[] = {
        {StunHandler::kHurtByAll, hero, 0, 12.6F, 987},
        {StunHandler::kHurtByAll, hero, 0, 0.5F, 1000},
        {StunHandler::kHurtByAll, hero, 0.25F, 40, 970},
        {0, hero, 0, 40, 960},
        {2, hero, 0, 40, 1000},
        {StunHandler::kHurtByHazardsOnly, hero, 0, 40, 1000},
        {StunHandler::kHurtByHazardsOnly, nullptr, 0, 40, 960},
    };
    StunHandler& health = *rival->StunHandler();
    for (const Case& it : cases) {
        health.ResetHP();
        health.specificTeamDamage = it.hurtBy;
        health.damageReductionPercentage = it.reduction;
        // The damage is passed as a share of the maximum health, so 40 becomes 0.04 of 1000.
        Legs(rival).ReduceHealthPercentageBase(0, it.damage / 1000, false, it.source, false);
        EXPECT_EQ(health.currHp, it.left) << "case " << &it - cases;
    }
}

TEST_F(HealthTest, AHitStaggersItsAttackerIfThereIsOne) {
    Legs(rival).ReduceHealth(0, 10, false, nullptr);
    EXPECT_TRUE(Legs(hero).IsMovementActivate());
    HitRival(10);
    EXPECT_FALSE(Legs(hero).IsMovementActivate());
    Run(0.15);
    EXPECT_TRUE(Legs(hero).IsMovementActivate());
    EXPECT_EQ(Hp(rival), 980);
}

TEST_F(HealthTest, RegenerationWaitsForAPauseInFightingAndStopsAtTheMaximum) {
    // 250 leaves 750, and the first 100 comes back once 3 seconds have passed without fighting.
    // The cast below starts that wait anew, so 2.9 seconds later nothing more has come.
    HitRival(250);
    Run(3.1);
    EXPECT_EQ(Hp(rival), 850);
    rival->AbilityHandler()->OnAbilityActivate.Raise();
    Run(2.9);
    EXPECT_EQ(Hp(rival), 850);
    Run(3);
    EXPECT_EQ(Hp(rival), 1000);
}

TEST_F(HealthTest, PoisonTicksIsProlongedButNotStackedAndCountsForItsSource) {
    Poison(rival, hero, 10);
    Poison(hero, rival, 100);
    Run(1.1);
    // The first poison would end at 1.8 seconds. Renewed at 1.1 it lasts until 2.9, which gives
    // five ticks, at 0.5 to 2.5, still of 10 and not of 500: 1000 - 50 = 950. The hero's own
    // poison is not renewed and ticks three times for 100. The session record counts just the 50
    // that the hero dealt.
    Poison(rival, hero, 500);
    Run(2.5);
    EXPECT_EQ(Hp(rival), 950);
    EXPECT_EQ(Hp(hero), 700);
    EXPECT_EQ(SessionRecorder::GetSessionRecord().damagedDealt, 50);
}

TEST_F(HealthTest, TheAreaEnteredLastSetsTheDamageUntilAllAreLeft) {
    const auto area = [](float share) {
        return Entity::Create("Gas")->Add<DOT_Interactable>(
            [&](auto& it) { it.DamagePercentage = share; });
    };
    const auto weak = area(0.01F);
    const auto strong = area(0.1F);
    rival->StunHandler()->AddDOTObject(weak, weak->DamagePercentage);
    rival->StunHandler()->AddDOTObject(strong, strong->DamagePercentage);
    // The rival still stands in the weak area, yet the share of the strong one stays in force: two
    // ticks of 100 leave 800, where 0.01 would have left 980.
    rival->StunHandler()->RemoveDOTObject(strong);
    Run(1.2);
    rival->StunHandler()->RemoveDOTObject(weak);
    Run(1);
    EXPECT_EQ(Hp(rival), 800);
}

TEST_F(HealthTest, AKnockOutFliesAwayFromTheBlowComesHomeAndIsBrieflyInvincible) {
    EXPECT_TRUE(HitRival(5000));
    EXPECT_FALSE(HitRival(5000)) << "one knock-out is reported once";
    // The flight takes a little over a second, so this looks at its far end, and 0.2 seconds later
    // the rival is already at its respawn point.
    Run(1);
    EXPECT_GT(rival->Position().x, 10);
    Run(0.2);
    EXPECT_EQ(rival->Position(), Vec3(0, 0, -20));
    EXPECT_EQ(Hp(rival), 1000);
    EXPECT_FALSE(Legs(rival).IsMovementActivate());
    Run(2);
    EXPECT_TRUE(Legs(rival).IsMovementActivate());
    EXPECT_TRUE(Legs(rival).IsInvincible);
    Run(3);
    EXPECT_FALSE(Legs(rival).IsInvincible);
}

TEST_F(HealthTest, AHazardLeavesACharacterFlyingOffAlone) {
    int deaths = 0;
    rival->StunHandler()->OnDeath.Add(rival, [&] { ++deaths; });
    HitRival(5000);
    const auto gas =
        Entity::Create("Gas")->Add<DOT_Interactable>([](auto& it) { it.DamagePercentage = 0.5F; });
    rival->StunHandler()->AddDOTObject(gas, gas->DamagePercentage);
    HurtByHazard(*rival, 100, false);
    HurtByHazard(*rival, 0.5F, true);
    Run(1);
    // The area is left before the rival is home again at about 1.2 seconds, since after that a
    // tick would be a fair hit on a living character.
    rival->StunHandler()->RemoveDOTObject(gas);
    EXPECT_EQ(deaths, 1) << "a gas tick or a spike on the way out is no second death";
}

TEST_F(HealthTest, ACastEndsTheInvincibilityForGood) {
    HitRival(5000);
    Run(3.5);
    rival->AbilityHandler()->OnAbilityActivate.Raise();
    EXPECT_FALSE(Legs(rival).IsInvincible);

    // An ability's own invincibility is ended neither by the old timer nor by the next cast.
    Legs(rival).IsInvincible = true;
    rival->AbilityHandler()->OnAbilityActivate.Raise();
    // This runs past the moment at which the invincibility from the respawn would have ended by
    // itself.
    Run(3);
    EXPECT_TRUE(Legs(rival).IsInvincible);
}

TEST_F(HealthTest, AMinionJustVanishes) {
    rival->isMinorCharacter = true;
    EXPECT_TRUE(HitRival(5000));
    EXPECT_FALSE(rival->GetEntity()->IsActive());
    EXPECT_EQ(Hp(rival), 1000);

    // A blow already on its way, such as a poison's last tick, does nothing off the field.
    Run(0.2);
    HitRival(100);
    EXPECT_THAT(warnings, testing::Not(testing::Contains(testing::HasSubstr("inactive"))));
    EXPECT_EQ(Hp(rival), 1000);
    EXPECT_TRUE(Legs(hero).IsMovementActivate()) << "nor staggers its attacker";
}

TEST_F(HealthTest, AMinionSummonedAgainBringsBackNoPoisonFromBefore) {
    rival->isMinorCharacter = true;
    Poison(rival, hero, 100);
    // One tick has fallen by now. Had the poison survived the knock-out, further ticks would fall
    // within the 1.5 seconds after the return.
    Run(0.6);
    HitRival(5000);
    rival->GetEntity()->SetActive(true);
    Run(1.5);
    EXPECT_EQ(Hp(rival), 1000);
}

TEST_F(HealthTest, AKnockOutScattersTheOrbsShortOfTheWallForOthersToTake) {
    rival->OrbCarrier()->SetOrbCount(12);
    HitRival(5000);
    EXPECT_EQ(rival->OrbCarrier()->OrbCount(), 0);
    // The orbs come out one after another: one exists right after the blow, and the twelve are
    // there 3 seconds later.
    EXPECT_EQ(FindAll<Orb>().size(), 1U);
    Run(3);
    const auto orbs = FindAll<Orb>();
    ASSERT_EQ(orbs.size(), 12U);
    for (const Ref<Orb>& orb : orbs) {
        EXPECT_LT(orb->Position().x, 2.5F);
        EXPECT_LE(Length(orb->Position()), 4);
    }

    hero->GetEntity()->SetPosition(orbs[0]->Position());
    Run(1.2);
    EXPECT_FALSE(orbs[0]);
    // Other orbs may lie within the hero's reach as well, so the count is compared with what is
    // gone from the field and not with 1.
    EXPECT_EQ(hero->OrbCarrier()->OrbCount(), 12 - std::ssize(FindAll<Orb>()));
}

}  // namespace
