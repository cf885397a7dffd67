/*
 * Registers the behaviour assets by type and draws the random level offset between the two bounds
 * in the tuning data.
 */
#include "ai/ai_settings.h"

#include "ai/conditions/objective_condition.h"
#include "ai/objectives/ai_objective.h"
#include "engine/content/register.h"
#include "engine/core/random.h"

REGISTER(AISettingsData)
REGISTER(ObjectiveStateData)
REGISTER(AISettings)

float AISettings::GetRandomizeLevelValue() const {
    if (!settingsData) {
        return 0;
    }
    return Random::Range(settingsData->minLevelIncrement, settingsData->maxLevelIncrement);
}
