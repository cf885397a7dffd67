/*
 * Keeps the chosen speed as a bare index and clamps it only when the multiplier is read, so
 * SetSpeedIndex stores any integer unchanged.
 */
#include "foundation/progression/progression_speed_data.h"

#include "engine/content/register.h"
#include "foundation/helpers/array_extensions.h"
#include "services/storage/stored_settings.h"

REGISTER(ProgressionSpeedData)

int ProgressionSpeedData::SpeedIndex() {
    // Applies while no choice is stored; indexes start at 0, so this is the second speed.
    constexpr int kNormalSpeed = 1;
    return StoredSettings::GetInt(PROGRESSION_SPEED, kNormalSpeed);
}

void ProgressionSpeedData::SetSpeedIndex(int index) {
    StoredSettings::SetInt(PROGRESSION_SPEED, index);
}

float ProgressionSpeedData::GetMultiplier() const {
    return ArrayExtensions::GetClamped(speeds, SpeedIndex()).Multiplier;
}
