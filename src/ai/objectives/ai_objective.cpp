/*
 * Supplies the steps that objectives share: picking a spot to walk to, taking over a bot, letting
 * go of it and casting a slot that reaches. What one step leaves for the next is kept on the bot:
 * `Pursue` sets the target that `HasTarget` checks, and `SendTo` the point that `DistanceToGoal`
 * measures to. A run closes through `GiveUp`, whose virtual `AbandonObjective` lets subclasses
 * clean up first.
 */
#include "ai/objectives/ai_objective.h"

#include "abilities/ability_handler.h"
#include "ai/ai_handler.h"
#include "ai/ai_movement.h"
#include "engine/core/random.h"

void AIObjective::SetFarRandomDistance(const Entity& target, AIHandler& bot) {
    // Each axis is scaled on its own: a side of (0.5, 0, -1) with a scatter of 2 aims at (1, 0,
    // -2) from the target.
    const Vec3 side{Random::Range(-1.0F, 1.0F), 0, Random::Range(-1.0F, 1.0F)};
    const float scatter = Random::Range(minRandomDistance, maxRandomDistance);
    bot.AIMovement()->SetPos(target.Position() + side * scatter);
    bot.StartFarRangeMoveDecay(DrawLegDuration());
}

float AIObjective::DrawLegDuration() const {
    return Random::Range(farRangeMinDuration, farRangeMaxDuration);
}

// `CurrChasingTarget` stays set; an objective that wants it forgotten must clear it itself.
void AIObjective::AbandonObjective(AIHandler& bot, bool) {
    bot.CurrObjective = nullptr;
    bot.CurrAIState = AIState::NONE;
}

bool AIObjective::IsAbilityReady(const AIHandler& bot) const {
    for (int slot = 0; slot < bot.AbilityHandler()->AbilityAmount(); ++slot) {
        if (bot.AbilityHandler()->IsAbilityReadyInSlot(slot)) {
            return true;
        }
    }
    return false;
}

bool AIObjective::TakeOver(AIHandler& bot, AIState state) {
    bot.CurrObjective = this;
    bot.CurrAIState = state;
    LogAIStatus(bot, state);
    return true;
}

bool AIObjective::GiveUp(AIHandler& bot, bool isInstantObjective) {
    AbandonObjective(bot, isInstantObjective);
    return false;
}

void AIObjective::EndRun(AIHandler& bot, bool isInstantObjective) {
    // Qualified to skip overrides: `PassingObjective` calls `EndRun` from its own, so a virtual
    // call would recurse without end.
    AIObjective::AbandonObjective(bot, isInstantObjective);
    bot.RandomizeNextAIObjective(isInstantObjective);
}

void AIObjective::SendTo(AIHandler& bot, Vec3 point) {
    bot.CurrFleeingPos = point;
    bot.AIMovement()->SetPos(point);
}

float AIObjective::DistanceToGoal(const AIHandler& bot) {
    return Distance(bot.Position(), bot.CurrFleeingPos);
}

bool AIObjective::HasTarget(const AIHandler& bot) {
    return bot.CurrChasingTarget && bot.CurrChasingTarget->GetEntity()->IsActive();
}

void AIObjective::CastAlong(AIHandler& bot, int slot, Vec3 direction) {
    bot.AbilityHandler()->ActivateAbility(slot, WithY(bot.GetAbilityOffsetDirection(direction)));
}

float AIObjective::Reach(const AIHandler& bot, int slot) const {
    const float range = bot.AbilityHandler()->GetAbilityDistance(slot);
    return range > 0 ? range : rangelessReach;
}

int AIObjective::ReadySlotReaching(const AIHandler& bot, Vec3 point) const {
    const AbilityHandler& abilities = *bot.AbilityHandler();
    const float distance = Distance(bot.Position(), point);
    for (int slot = 0; slot < abilities.AbilityAmount(); ++slot) {
        // Lower slots win when several qualify, and a distance equal to the reach still counts.
        if (distance <= Reach(bot, slot) && abilities.IsAbilityReadyInSlot(slot)) {
            return slot;
        }
    }
    return -1;
}

void AIObjective::CastOnPace(AIHandler& bot, const Ref<AbilitySO>& ability, bool isOnlyAI) {
    if (Time::Now() > bot.NextAbilityActivationTime) {
        bot.AbilityHandler()->ActivateAbility(ability, bot.GetAbilityDelay(), isOnlyAI);
        bot.SetNextAbilityActiveTime();
    }
}

void PassingObjective::AbandonObjective(AIHandler& bot, bool isInstantObjective) {
    // Cleared before the next choice is asked for, because `AttackType` walks on after a target
    // that is still set.
    bot.CurrChasingTarget = nullptr;
    EndRun(bot, isInstantObjective);
}

bool PursuitObjective::Pursue(AIHandler& bot, Ref<PlayerHandler> enemy, AIState state) {
    bot.AIMovement()->SetTarget(enemy->GetEntity());
    bot.CurrChasingTarget = enemy;
    bot.SetNextAbilityActiveTime();
    return TakeOver(bot, state);
}

void PursuitObjective::UpdateObjective(AIHandler& bot) {
    if (!HasTarget(bot)) {
        GiveUp(bot);
        // `GiveUp` has cleared the target, so going on would dereference null.
        return;
    }
    const Vec3 target = bot.CurrChasingTarget->Position();
    if (const int slot = ReadySlotReaching(bot, target); slot >= 0) {
        CastAlong(bot, slot, target - bot.Position());
        GiveUp(bot);
        return;
    }
    // No slot is both ready and in reach here. With reaches of 3 and 8, a bot at distance 5 walks
    // on, since getting closer may help; at 2 it gives up. A bot without slots gives up at once.
    for (int slot = 0; slot < bot.AbilityHandler()->AbilityAmount(); ++slot) {
        if (Distance(bot.Position(), target) > Reach(bot, slot)) {
            return;
        }
    }
    GiveUp(bot);
}
