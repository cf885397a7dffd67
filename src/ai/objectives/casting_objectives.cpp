// Objectives that cast from where the bot stands, at whatever its auto-aim finds.

#include "abilities/ability_handler.h"
#include "abilities/ability_so.h"
#include "ai/ai_handler.h"
#include "ai/objectives/ai_objective.h"
#include "ai/perception.h"
#include "engine/content/register.h"
#include "engine/core/random.h"

/// Casts the super if an enemy is near.
class AbilityType : public AIObjective {
public:
    /// Seconds from aiming to casting: the longer, the easier to dodge.
    float aimAccuracy = 5;
    bool isOnlyTargetAI = false;
    /// A hunter counts human enemies too, whatever `isOnlyTargetAI` says.
    bool isHunterType = false;
    FIELDS_WITH_BASE(AIObjective, aimAccuracy, isOnlyTargetAI, isHunterType)

private:
    bool ExecuteObjective(AIHandler& bot) override {
        const Perception::EnemyFilter filter{isOnlyTargetAI && !isHunterType};
        if (Perception::ScanEnemies(bot, nearRangeRandomdistance, detectionMask, filter).empty()) {
            bot.RandomizeNextAIObjective(true);
            return false;
        }
        bot.AbilityHandler()->ActivateSpecialAbility(aimAccuracy);
        bot.RandomizeNextAIObjective(false);
        LogAIStatus(bot, AIState::ABILITY);
        return true;
    }
};
REGISTER(AbilityType)

/// Casts one named ability at once, if the bot has it.
class GapCloseType : public AIObjective {
public:
    OptionalRef<AbilitySO> gapCloseAbility;
    bool isOnlyTargetAI = false;
    FIELDS_WITH_BASE(AIObjective, gapCloseAbility, isOnlyTargetAI)

private:
    bool ExecuteObjective(AIHandler& bot) override {
        bot.AbilityHandler()->ActivateAbility(gapCloseAbility, 0, isOnlyTargetAI);
        LogAIStatus(bot, AIState::GAPCLOSE);
        bot.RandomizeNextAIObjective(false);
        return true;
    }
};
REGISTER(GapCloseType)

/// Casts both abilities, in either order, each as soon as it is ready.
class BothAbilityType : public PassingObjective {
    bool ExecuteObjective(AIHandler& bot) override {
        const int first = Random::Range(0, 2);
        atkSequences.push_back(static_cast<ATKType>(first));
        atkSequences.push_back(static_cast<ATKType>(1 - first));
        bot.CurrChasingTarget = nullptr;
        return TakeOver(bot, AIState::BOTHATTACK);
    }

    void UpdateObjective(AIHandler& bot) override {
        if (atkSequences.empty()) {
            GiveUp(bot);
            return;
        }
        const ATKType next = atkSequences.front();
        if (bot.AbilityHandler()->IsAbilityReady(next)) {
            atkSequences.erase(atkSequences.begin());
            bot.AbilityHandler()->ActivateAbility(next);
        }
    }

    AIState GetObjectiveType(const AIHandler&) const override { return AIState::BOTHATTACK; }

    std::vector<ATKType> atkSequences;
};
REGISTER(BothAbilityType)
