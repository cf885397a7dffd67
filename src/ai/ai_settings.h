#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/layer.h"

class AIObjective;
class ObjectiveCondition;

/// How quick and how sharp a bot is. Times are in seconds; each pair bounds a uniform draw.
class AISettingsData : public Asset {
public:
    /// Between two casts made on the way somewhere, and from aiming a delayed cast to making it.
    float minSkillsDelay = 0;
    float maxSkillDelay = 0;
    float minOverrideInterval = 0;
    float maxOverrideInterval = 0;
    /// From one objective's end to the next. The bot walks on towards its old goal meanwhile.
    float minObjectiveDelay = 0;
    float maxObjectiveDelay = 0;
    /// Candy or a power pack this near makes the bot drop what it is doing.
    float forceStealDetectionRange = 0;
    LayerMask forceStealMask;
    /// For followers.
    LayerMask enemyDetectionMask;
    /// Where breakables are.
    LayerMask obstacleMask;
    /// The bot's level, relative to the player's.
    float minLevelIncrement = -2;
    float maxLevelIncrement = 3;
    /// Above 0, the bot aims one unit beside its target.
    float abilityOffsetRate = 0;
    FIELDS(minSkillsDelay, maxSkillDelay, minOverrideInterval, maxOverrideInterval,
           minObjectiveDelay, maxObjectiveDelay, forceStealDetectionRange, forceStealMask,
           enemyDetectionMask, obstacleMask, minLevelIncrement, maxLevelIncrement,
           abilityOffsetRate)
};

/// Objectives that are open to a bot while all the conditions hold.
struct AIObjectiveState {
    std::vector<Ref<ObjectiveCondition>> objectiveConditions;
    std::vector<Ref<AIObjective>> aIObjectives;
    FIELDS(objectiveConditions, aIObjectives)
};

/// The same as an asset, so that several behaviours can share a group.
class ObjectiveStateData : public Asset, public AIObjectiveState {
public:
    using AIObjectiveState::ListFields;
};

/// One behaviour, shared by every bot that is given it.
class AISettings : public Asset {
public:
    /// What may interrupt the running objective when the override countdown ends.
    std::vector<AIObjectiveState> aiObjectiveOverrides;
    /// In order of priority. The last should be unconditional and hold three objectives or more,
    /// since a bot never repeats its last two choices.
    std::vector<Ref<ObjectiveStateData>> objectiveStates;
    Ref<AISettingsData> settingsData;
    FIELDS(aiObjectiveOverrides, objectiveStates, settingsData)

    /// What to add to the player's level; 0 for settings without tuning.
    float GetRandomizeLevelValue() const;
};
