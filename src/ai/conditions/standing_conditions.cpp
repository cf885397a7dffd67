// Conditions on the bot itself, and on how its team stands.

#include "abilities/ability_handler.h"
#include "ai/ai_handler.h"
#include "ai/conditions/objective_condition.h"
#include "arena/modes/orb_rush/orb_tracker.h"
#include "arena/orbs/orb_carrier.h"
#include "characters/mode_rules.h"
#include "characters/orb_handler.h"
#include "characters/powerup_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/register.h"

class IsAbilityReady : public ObjectiveCondition {
public:
    ATKType abilityType = ATKType::NORMAL;
    FIELDS_WITH_BASE(ObjectiveCondition, abilityType)

    bool IsConditionMet(const AIHandler& bot) const override {
        return bot.AbilityHandler()->IsAbilityReady(abilityType);
    }
    std::string_view GetConditionType() const override { return "IsAbilityReady"; }
};
REGISTER(IsAbilityReady)

/// Carries at least this much candy.
class IsGemCondition : public ObjectiveCondition {
public:
    int gemAmount = 0;
    FIELDS_WITH_BASE(ObjectiveCondition, gemAmount)

    bool IsConditionMet(const AIHandler& bot) const override {
        return bot.OrbCarrier()->OrbCount() >= gemAmount;
    }
    std::string_view GetConditionType() const override { return "IsGemCondition"; }
};
REGISTER(IsGemCondition)

/// Holds at least this many power-ups.
class IsPowerCondition : public ObjectiveCondition {
public:
    int powerAmount = 0;
    FIELDS_WITH_BASE(ObjectiveCondition, powerAmount)

    bool IsConditionMet(const AIHandler& bot) const override {
        return bot.PowerupHandler()->CurrPowerUpCount() >= powerAmount;
    }
    std::string_view GetConditionType() const override { return "IsPowerCondition"; }
};
REGISTER(IsPowerCondition)

/// Strictly above or below `value`, in hit points or as a share from 0 to 1.
class IsHpCondition : public ObjectiveCondition {
public:
    enum class conditionType { ABOVE, BELOW };

    conditionType type = conditionType::ABOVE;
    bool isPercentageBase = false;
    float value = 0;
    FIELDS_WITH_BASE(ObjectiveCondition, type, isPercentageBase, value)

    bool IsConditionMet(const AIHandler& bot) const override {
        const StunHandler& health = *bot.StunHandler();
        const float left = isPercentageBase ? health.currHp / health.maxHp : health.currHp;
        return type == conditionType::ABOVE ? left > value : left < value;
    }
    std::string_view GetConditionType() const override { return "IsHpCondition"; }
};
REGISTER(IsHpCondition)

/// Leads in Orb Rush by at least `orbDifferences`.
class IsTeamWinning : public ObjectiveCondition {
public:
    int orbDifferences = 1;
    FIELDS_WITH_BASE(ObjectiveCondition, orbDifferences)

    bool IsConditionMet(const AIHandler& bot) const override {
        return ZadozEzar::OrbTracker::IsTeamWinning(bot.OrbHandler()->TeamID(), orbDifferences);
    }
    std::string_view GetConditionType() const override { return "IsTeamWinning"; }
};
REGISTER(IsTeamWinning)

/// Whether the other side is ahead of the bot's team, by the selected mode's measure.
class IsOpponentWinning : public ObjectiveCondition {
public:
    int orbDifferences = 1;
    float conditionValue = 0;
    FIELDS_WITH_BASE(ObjectiveCondition, orbDifferences, conditionValue)

    bool IsConditionMet(const AIHandler& bot) const override {
        return ModeRules::Selected().IsOpponentWinning(bot.OrbHandler()->TeamID(), orbDifferences,
                                                       conditionValue);
    }
    std::string_view GetConditionType() const override { return "IsOpponentWinning"; }
};
REGISTER(IsOpponentWinning)

/// A marker with no behaviour; bots ask `IsAbilityReady` about their super.
class IsSpecialReady : public Component {};
REGISTER(IsSpecialReady)
