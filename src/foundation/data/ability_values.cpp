/*
 * Registers the asset types for an ability's numbers and its texts.
 */
#include "foundation/data/ability_values.h"

#include "engine/content/register.h"

REGISTER(AbilityValues)
REGISTER(AbilityFlavour)
