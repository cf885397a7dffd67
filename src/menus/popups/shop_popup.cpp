#include "menus/popups/shop_popup.h"

#include <array>

#include "engine/core/random.h"
#include "services/storage/stored_settings.h"

int ShopPopup::GetGoalValue() {
    const int stored = StoredSettings::GetInt(GOAL_KEY);
    return stored != 0 ? stored : SetGoalValue();
}

int ShopPopup::SetGoalValue() {
    constexpr std::array GOALS = {3, 6, 9};
    const int goal = GOALS[Random::Range(0, static_cast<int>(GOALS.size()))];
    StoredSettings::SetInt(GOAL_KEY, goal);
    return goal;
}
