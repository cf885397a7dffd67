/*
 * Keeps a coin toss and a flag saying it was made as 0 or 1 in the stored settings. While the
 * force constant is true, the getter answers before it reads the stored toss.
 */
#include "backend/split_tests/temp_ab_test_manager.h"

#include "engine/core/random.h"
#include "services/storage/stored_settings.h"

void TempABTestManager::Init() {
    if (!HasInitialized()) {
        // The toss is stored before the flag, so a stop between the two leads to a new toss, not
        // to a flag without one.
        SetIsSinglePlayerOnly(Random::Value() > 0.5F);
        SetHasInitialized(true);
    }
}

bool TempABTestManager::IsSinglePlayerOnly() {
    return FORCE_SINGLE_PLAYER_ONLY || StoredSettings::GetInt(AB_TEST_SINGLE_MULTI) == 1;
}

void TempABTestManager::SetIsSinglePlayerOnly(bool isSinglePlayerOnly) {
    StoredSettings::SetInt(AB_TEST_SINGLE_MULTI, isSinglePlayerOnly ? 1 : 0);
}

bool TempABTestManager::HasInitialized() {
    return StoredSettings::GetInt(HAS_INITIALIZED_AB_TEST) == 1;
}

void TempABTestManager::SetHasInitialized(bool hasInitialized) {
    StoredSettings::SetInt(HAS_INITIALIZED_AB_TEST, hasInitialized ? 1 : 0);
}
