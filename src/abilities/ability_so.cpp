/*
 * Reads an ability's values through a helper that tolerates their absence.
 */
#include "abilities/ability_so.h"

#include "foundation/helpers/asset_helper.h"

Ref<AbilityValues> AbilitySO::Values() const {
    return AssetHelper::NullSafeGet(values);
}
