// Objectives that pick an enemy and go for it.

#include "abilities/ability_handler.h"
#include "abilities/ability_so.h"
#include "ai/ai_handler.h"
#include "ai/ai_movement.h"
#include "ai/objectives/ai_objective.h"
#include "ai/perception.h"
#include "arena/orbs/orb_carrier.h"
#include "characters/movement/basic_movement.h"
#include "characters/stun_handler.h"
#include "engine/content/register.h"

using namespace Perception;

/// Goes for the first enemy it finds.
class AttackType : public PursuitObjective {
public:
    bool ExecuteObjective(AIHandler& bot) override {
        if (const Ref<PlayerHandler> enemy = Choose(bot, nearRangeRandomdistance)) {
            bot.AIMovement()->SetTarget(enemy->GetEntity());
            ActivateObjective(bot, enemy);
            bot.SetNextAbilityActiveTime();
            return true;
        }
        if (bot.CurrChasingTarget) {
            SetFarRandomDistance(*bot.CurrChasingTarget->GetEntity(), bot);
            bot.StartFarRangeMoveDecay(DrawLegDuration());
            return true;
        }
        const Ref<PlayerHandler> enemy = Choose(bot, farRangeRandomDistance);
        if (!enemy) {
            return GiveUp(bot);
        }
        ActivateObjective(bot, enemy);
        SetFarRandomDistance(*enemy->GetEntity(), bot);
        return true;
    }
    AIState GetObjectiveType(const AIHandler&) const override { return AIState::ATTACK; }

protected:
    virtual Ref<PlayerHandler> Choose(const AIHandler& bot, float radius) const {
        return First(ScanEnemies(bot, radius, detectionMask, {isOnlyTargetAI, true}));
    }
    virtual void ActivateObjective(AIHandler& bot, Ref<PlayerHandler> enemy) {
        bot.CurrChasingTarget = enemy;
        TakeOver(bot, GetObjectiveType(bot));
    }
};
REGISTER(AttackType)

/// Goes for the enemy with the fewest hit points.
class AttackLowHPType : public AttackType {
    AIState GetObjectiveType(const AIHandler&) const override { return AIState::TARGETLOW; }
    Ref<PlayerHandler> Choose(const AIHandler& bot, float radius) const override {
        return Lowest(ScanEnemies(bot, radius, detectionMask, {isOnlyTargetAI}),
                      [](const PlayerHandler& enemy) { return enemy.StunHandler()->currHp; });
    }
};
REGISTER(AttackLowHPType)

/// Stays within reach of one enemy and keeps hitting it.
class TerminateType : public AttackType {
    static constexpr float kShareOfRange = 0.8F;

    AIState GetObjectiveType(const AIHandler&) const override { return AIState::TERMINATE; }

    void ActivateObjective(AIHandler& bot, Ref<PlayerHandler> enemy) override {
        float shortest = 0;
        for (int slot = 0; slot < bot.AbilityHandler()->AbilityAmount(); ++slot) {
            const float range = bot.AbilityHandler()->GetAbilityDistance(slot);
            shortest = shortest == 0 ? range : std::min(shortest, range);
        }
        // Activated again between two legs, the bot still has the shortened distance.
        const float usual = std::exchange(bot.AIMovement()->StopDistance, kShareOfRange * shortest);
        if (bot.CurrAIState != AIState::TERMINATE) {
            prevNearDistance = usual;
        }
        AttackType::ActivateObjective(bot, enemy);
    }

    void UpdateObjective(AIHandler& bot) override {
        if (!HasTarget(bot) || bot.CurrChasingTarget->BasicMovement()->IsInvincible) {
            GiveUp(bot);
            return;
        }
        const Vec3 target = bot.CurrChasingTarget->Position();
        if (const int slot = ReadySlotReaching(bot, target); slot >= 0) {
            CastAlong(bot, slot, target - bot.Position());
        }
    }

    void AbandonObjective(AIHandler& bot, bool isInstantObjective) override {
        // A run that found nobody has saved no distance to put back.
        if (bot.CurrAIState == AIState::TERMINATE) {
            bot.AIMovement()->StopDistance = prevNearDistance;
        }
        AttackType::AbandonObjective(bot, isInstantObjective);
    }

    float prevNearDistance = 0;
};
REGISTER(TerminateType)

/// Goes for the enemy with the most candy, and of equals for the nearer.
class HunterType : public PursuitObjective {
    bool ExecuteObjective(AIHandler& bot) override {
        const auto rank = [&](const PlayerHandler& enemy) {
            return std::pair(-enemy.OrbCarrier()->OrbCount(),
                             Distance(enemy.Position(), bot.Position()));
        };
        const Ref<PlayerHandler> enemy = Lowest(
            ScanEnemies(bot, farRangeRandomDistance, detectionMask, {isOnlyTargetAI, true}), rank);
        return enemy ? Pursue(bot, enemy, AIState::HUNTER) : GiveUp(bot);
    }
};
REGISTER(HunterType)

/// Runs after a near enemy, casting on a rhythm, until it gets away.
class ChasingType : public AIObjective {
public:
    OptionalRef<AbilitySO> ability;
    FIELDS_WITH_BASE(AIObjective, ability)

private:
    bool ExecuteObjective(AIHandler& bot) override {
        for (const Ref<PlayerHandler>& other : Scan<PlayerHandler>(bot, nearRangeRandomdistance)) {
            if (!AreAllies(bot, *other)) {
                bot.AIMovement()->SetTarget(other->GetEntity());
                bot.CurrChasingTarget = other;
                return TakeOver(bot, AIState::CHASING);
            }
        }
        return false;
    }

    void UpdateObjective(AIHandler& bot) override {
        CastOnPace(bot, ability, false);
        if (!bot.CurrChasingTarget ||
            Distance(bot.Position(), bot.CurrChasingTarget->Position()) > nearRangeRandomdistance) {
            GiveUp(bot);
        }
    }

    /// The target is kept, so that an attack that finds nobody near takes up the trail.
    void AbandonObjective(AIHandler& bot, bool isInstantObjective) override {
        EndRun(bot, isInstantObjective);
    }
};
REGISTER(ChasingType)
