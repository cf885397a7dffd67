/*
 * Keeps a running count and a goal in the stored settings, so both outlive the program.
 */
#include "foundation/shop_popup_count.h"

#include <array>

#include "engine/core/random.h"
#include "services/storage/stored_settings.h"

void ShopPopupCount::Tick() {
    StoredSettings::SetInt(TICK_KEY, Matches() + 1);
}

int ShopPopupCount::Matches() {
    return StoredSettings::GetInt(TICK_KEY);
}

int ShopPopupCount::GetGoalValue() {
    const int stored = StoredSettings::GetInt(GOAL_KEY);
    // Zero means that no goal has been drawn, which works because 3, 6 and 9 are the only goals.
    return stored != 0 ? stored : SetGoalValue();
}

int ShopPopupCount::SetGoalValue() {
    constexpr std::array GOALS = {3, 6, 9};
    const int goal = GOALS[Random::Range(0, static_cast<int>(GOALS.size()))];
    StoredSettings::SetInt(GOAL_KEY, goal);
    return goal;
}
