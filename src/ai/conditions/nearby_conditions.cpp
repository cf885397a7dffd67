// Conditions on what is near the bot.

#include "ai/ai_handler.h"
#include "ai/conditions/objective_condition.h"
#include "arena/level/power_packs.h"
#include "arena/level/spikes.h"
#include "arena/orbs/orb.h"
#include "engine/content/register.h"

// Met when at least `enemyAmount` of the characters in range pass both the `isOnlyAI` filter and
// `IsThreat`. Subclasses narrow the count by overriding `IsThreat` alone.
class IsEnemyNearby : public ObjectiveCondition {
public:
    // An inclusive minimum: with 2, two enemies meet it and one does not. With 0 it holds even
    // when nobody is near.
    int enemyAmount = 0;
    bool isOnlyAI = false;
    FIELDS_WITH_BASE(ObjectiveCondition, enemyAmount, isOnlyAI)

    bool IsConditionMet(const AIHandler& bot) const override {
        // With `isOnlyAI` off, the first test passes for everyone; with it on, humans are dropped
        // before their team is looked at.
        const auto counts = [&](const Ref<PlayerHandler>& other) {
            return (other->isAI || !isOnlyAI) && IsThreat(*other, bot);
        };
        return std::ranges::count_if(Nearby<PlayerHandler>(bot), counts) >= enemyAmount;
    }
    std::string_view GetConditionType() const override { return "IsEnemyNearby"; }

protected:
    virtual bool IsThreat(const PlayerHandler& other, const AIHandler& bot) const {
        return !Perception::AreAllies(bot, other);
    }
};
REGISTER(IsEnemyNearby)

/// Counts only the enemies whose team beats the bot's in RPS Mode.
class IsCounterEnemyNearby : public IsEnemyNearby {
    std::string_view GetConditionType() const override { return "IsCounterEnemyNearby"; }
    bool IsThreat(const PlayerHandler& other, const AIHandler& bot) const override {
        // The qualified call keeps allies out and runs the base test; an unqualified one would
        // call this override again without end.
        return IsEnemyNearby::IsThreat(other, bot) && Perception::Beats(other, bot);
    }
};
REGISTER(IsCounterEnemyNearby)

/// Counts characters of every team.
class IsCrowded : public ObjectiveCondition {
public:
    // Where `detectionLayer` includes the bot's own layer, the bot is one of those counted, so 3
    // then means the bot and two others.
    int characterAmount = 0;
    FIELDS_WITH_BASE(ObjectiveCondition, characterAmount)

    bool IsConditionMet(const AIHandler& bot) const override {
        // The signed size compares with the int as it is; an unsigned one would turn a negative
        // amount into a huge number.
        return std::ssize(Nearby<PlayerHandler>(bot)) >= characterAmount;
    }
    std::string_view GetConditionType() const override { return "IsCrowded"; }
};
REGISTER(IsCrowded)

class IsPlayerNearby : public ObjectiveCondition {
public:
    bool IsConditionMet(const AIHandler& bot) const override {
        // Teams are not asked about, so a human ally meets this as well as a human enemy.
        return std::ranges::any_of(Nearby<PlayerHandler>(bot),
                                   [](const Ref<PlayerHandler>& it) { return !it->isAI; });
    }
    std::string_view GetConditionType() const override { return "IsPlayerNearby"; }
};
REGISTER(IsPlayerNearby)

class IsTargetAI : public ObjectiveCondition {
public:
    bool IsConditionMet(const AIHandler& bot) const override {
        // Looks at whoever is in range, of whatever team, and not at the bot's
        // `CurrChasingTarget`.
        return std::ranges::any_of(Nearby<PlayerHandler>(bot),
                                   [](const Ref<PlayerHandler>& it) { return it->isAI; });
    }
    std::string_view GetConditionType() const override { return "IsTargetAI"; }
};
REGISTER(IsTargetAI)

/// Candy that can be picked up.
class IsGemNearby : public ObjectiveCondition {
public:
    bool IsConditionMet(const AIHandler& bot) const override {
        // Orbs that are not collectable are passed over, so a range holding nothing else does not
        // meet the condition.
        return std::ranges::any_of(Nearby<Orb>(bot),
                                   [](const Ref<Orb>& it) { return it->isCollectable; });
    }
    std::string_view GetConditionType() const override { return "IsGemNearby"; }
};
REGISTER(IsGemNearby)

class IsPowerCrateNearby : public ObjectiveCondition {
public:
    bool IsConditionMet(const AIHandler& bot) const override {
        // Scans for `LevelObjPowerPack`, while `IsPowerpackNearby` scans for `LevelObjPack`; keep
        // the two apart when setting up an asset.
        return !Nearby<LevelObjPowerPack>(bot).empty();
    }
    std::string_view GetConditionType() const override { return "IsPowerCrateNearby"; }
};
REGISTER(IsPowerCrateNearby)

class IsPowerpackNearby : public ObjectiveCondition {
public:
    bool IsConditionMet(const AIHandler& bot) const override {
        return !Nearby<LevelObjPack>(bot).empty();
    }
    std::string_view GetConditionType() const override { return "IsPowerpackNearby"; }
};
REGISTER(IsPowerpackNearby)

class IsSpikeNearby : public ObjectiveCondition {
public:
    bool IsConditionMet(const AIHandler& bot) const override {
        return !Nearby<LevelObjSpikes>(bot).empty();
    }
    std::string_view GetConditionType() const override { return "IsSpikeNearby"; }
};
REGISTER(IsSpikeNearby)
