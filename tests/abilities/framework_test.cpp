/*
 * Checks what abilities have in common: when a cast is allowed, whom a tap aims at and what the
 * indicators show. The dash serves as a simple example in most tests, as the rules belong to the
 * charges and the handler and not to one ability. State is often set directly on the characters,
 * so that a single condition changes between two expectations.
 */
#include "abilities/skill_indicator.h"
#include "arena/bushes/brush_interactable.h"
#include "arena/match/game_state_manager.h"
#include "engine/animation/animator.h"
#include "support/ability_test.h"

namespace {

using Readiness = AbilityTest;

TEST_F(Readiness, ChargesComeBackOneCooldownApartAndAResetStartsTheWaitAnew) {
    Equip("dash", "maxCharges: 3, values: {range: 6, cooldown: 4}");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Cast());
        FinishCast();
    }
    EXPECT_FALSE(Cast());
    Run(4);
    EXPECT_EQ(ability->CurrCharges, 1);

    // Grants one charge at once, from 1 to 2, and starts the wait of 4 seconds over: nothing at
    // 3.9, the third charge by 4.1. At full charges a reset adds nothing.
    ability->ResetCooldown();
    Run(3.9);
    EXPECT_EQ(ability->CurrCharges, 2);
    Run(0.2);
    EXPECT_EQ(ability->CurrCharges, 3);
    ability->ResetCooldown();
    EXPECT_EQ(ability->CurrCharges, 3);
}

TEST_F(Readiness, ACooldownRunsFromTheCastsEndAndOnlyLaterOnesAreShortenedByThePhase) {
    // With a maximum of 0 the ability can still be cast, once per cooldown.
    Equip("dash", "maxCharges: 0, values: {range: 6, cooldown: 2}");
    Cast();
    FinishCast();
    // Raised while the first cooldown runs, which still takes its 2 seconds: refused at 1.9,
    // accepted at 2.1. The next one is shortened to 0.6 of that, 1.2 seconds.
    GameStateManager::OnPhaseChange().Raise(GameStateManager::kFastPhase);
    Run(1.9);
    EXPECT_FALSE(Cast());
    Run(0.2);
    ASSERT_TRUE(Cast());
    FinishCast();
    EXPECT_NEAR(ability->CoolDownRemaining(), 1.2, 0.02);
}

TEST_F(Readiness, NobodyCastsWhileOutOfControl) {
    Equip("dash");
    // Sets one flag at a time and clears it again, so each has to block the cast by itself. The
    // cast that succeeds at the end shows that the refusals were due to the flags.
    for (bool BasicMovement::*flag :
         {&BasicMovement::IsStunned, &BasicMovement::IsFeared, &BasicMovement::IsRespawning,
          &BasicMovement::IsOnSpawnPlatform}) {
        (*hero->BasicMovement()).*flag = true;
        EXPECT_FALSE(Cast());
        (*hero->BasicMovement()).*flag = false;
    }
    hero->BasicMovement()->MovementActivate(false);
    EXPECT_FALSE(Cast());
    hero->BasicMovement()->MovementActivate(true);
    EXPECT_TRUE(Cast());
}

TEST_F(Readiness, TheSuperRingGoesFromReadyThroughInUseToOff) {
    Equip("epic_dash");
    const SkillIndicator& rings = *hero->AbilityHandler()->skillIndicator;
    // Ready may be shown by the blue or the red ring; yellow stands for in use.
    const auto isReady = [&] {
        return rings.superIndicatorBlue->IsRunning() || rings.superIndicatorRed->IsRunning();
    };
    EXPECT_TRUE(isReady());
    Cast();
    EXPECT_TRUE(!isReady() && rings.superIndicatorYellow->IsRunning());
    FinishCast();
    EXPECT_FALSE(isReady() || rings.superIndicatorYellow->IsRunning());
    Run(ability->CoolDownDuration());
    EXPECT_TRUE(isReady());
}

using AutoAim = AbilityTest;

TEST_F(AutoAim, PrefersTheNearestVisibleEnemyThenACrate) {
    Equip("dash", "values: {range: 8}");
    const auto target = [&] { return hero->AbilityHandler()->GetNearbyTarget(0, false, false); };
    AddAlly({2, 0, 0});
    // Beyond the range of 8, and the ally does not count, so there is no target at all yet.
    AddEnemy({0, 0, 12});
    EXPECT_FALSE(target());

    const Ref<Entity> crate = AddCrate({-2, 0, 0}, 1);
    EXPECT_EQ(target(), crate);
    const Ref<PlayerHandler> far = AddEnemy({0, 0, 7});
    const Ref<PlayerHandler> behind = AddEnemy({0, 0, -5});
    EXPECT_EQ(target(), behind->GetEntity());
    // The enemy at 5 is nearer but behind the hero, so the search in front gives the one at 7.
    EXPECT_EQ(hero->AbilityHandler()->GetEnemyInfront(0, false, false), far->GetEntity());

    // An enemy in a brush is passed over unless the hero's own list of enemies in range holds it;
    // adding it there makes it the nearest target again.
    behind->Get<BrushInteractable>()->InBrush = true;
    hero->Get<BrushInteractable>()->EnemiesInRange.clear();
    EXPECT_EQ(target(), far->GetEntity());
    hero->Get<BrushInteractable>()->EnemiesInRange.push_back(behind->Get<BrushInteractable>());
    EXPECT_EQ(target(), behind->GetEntity());
}

// Where each side hurts only the one it beats, a tap goes to someone the caster can hurt, and to
// one who shrugs it off only when nobody else is in reach.
TEST_F(AutoAim, PrefersAnEnemyTheCasterCanHurt) {
    Equip("dash", "values: {range: 8}");
    const AbilityHandler& handler = *hero->AbilityHandler();
    const Ref<PlayerHandler> immune = AddEnemy({0, 0, 2});
    const Ref<PlayerHandler> prey = AddEnemy({0, 0, 6});
    immune->StunHandler()->specificTeamDamage = kTheirTeam;  // hurt only by a third side
    // This value lets the hero's side hurt the prey, which is therefore chosen at 6 units over the
    // immune enemy at 2.
    prey->StunHandler()->specificTeamDamage = kOurTeam - 1;
    EXPECT_EQ(handler.GetNearbyTarget(0, false, false), prey->GetEntity());
    EXPECT_EQ(handler.GetEnemyInfront(0, false, false), prey->GetEntity());

    // Characters still come before breakables, as everywhere else.
    prey->GetEntity()->SetPosition({0, 0, 12});
    // Nearer than the immune enemy, and the prey is now out of range at 12; the character is still
    // preferred.
    AddCrate({-1, 0, 0}, 1);
    EXPECT_EQ(handler.GetNearbyTarget(0, false, false), immune->GetEntity());
    EXPECT_EQ(handler.GetEnemyInfront(0, false, false), immune->GetEntity());
}

// The aim is taken at the request, when the enemy stands at x = 6, so the dash goes 8 units that
// way although the enemy has moved to -6. Three seconds would be enough for the second request
// too; the single charge spent shows that it was dropped.
TEST_F(AutoAim, ADelayedCastKeepsTheAimOfItsRequestAndDropsASecondRequest) {
    Equip("dash", "values: {range: 8, cooldown: 60}");
    const Ref<PlayerHandler> enemy = AddEnemy({6, 0, 0});
    hero->AbilityHandler()->ActivateAbility(ability->abilitySO, 0.5F, false);
    enemy->GetEntity()->SetPosition({-6, 0, 0});
    hero->AbilityHandler()->ActivateAbility(ability->abilitySO, 1.5F, false);
    Run(3);
    EXPECT_NEAR(hero->Position().x, 8, 0.01);
    EXPECT_EQ(ability->CurrCharges, ability->MaxCharges - 1);
}

TEST_F(AutoAim, PressingTheStickCastsOnlyAQuickCastAbility) {
    Equip("dash");
    EXPECT_FALSE(hero->AbilityHandler()->AbilityHoldActivation(0, Vec3(0)));
    hero->isQuickCastNormalAbility = true;
    // A slot number without an ability is refused, even with quick cast on.
    EXPECT_FALSE(hero->AbilityHandler()->AbilityHoldActivation(7, Vec3(0)));
    EXPECT_TRUE(hero->AbilityHandler()->AbilityHoldActivation(0, Vec3(0)));
}

TEST_F(AutoAim, TheLaneEndsAtTheWallAndTheCircleTurnsRedWhenNotReady) {
    Equip("rock_bash", "values: {range: 8}, obstacleCollisionWidth: 0.25, bashRadius: 1.5");
    AddWall({6, 0, 0}, {2, 2});
    SkillIndicator& shapes = *hero->AbilityHandler()->skillIndicator;
    // The aim of 0.3 gives the direction only: the lane is drawn up to the wall, whose near face
    // is at 5. The circle's scale is a diameter, twice the bash radius of 1.5.
    shapes.Draw(*ability, {0.3F, 0, 0});
    EXPECT_NEAR(shapes.squareIndicator->LocalScale().z, 4.5, 0.01);
    EXPECT_NEAR(shapes.squareIndicator->Forward().x, 1, 0.01);
    EXPECT_EQ(shapes.groundIdicator->LocalScale(), Vec3(3));

    // Fear blocks the cast, so the red circle takes over at the same size and the normal one
    // shrinks to nothing.
    hero->BasicMovement()->IsFeared = true;
    shapes.Draw(*ability, kRight);
    EXPECT_EQ(shapes.groundIdicator->LocalScale(), Vec3(0));
    EXPECT_EQ(shapes.redGroundIdicator->LocalScale(), Vec3(3));
    shapes.ResetIndicator();
    EXPECT_EQ(shapes.redGroundIdicator->LocalScale(), Vec3(0));
}

}  // namespace
