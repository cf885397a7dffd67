#include "menus/popups/shop_popup.h"

#include <array>

#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_week_chests.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "foundation/game_debug.h"
#include "menus/popups/limited_time_offer_popup.h"
#include "services/storage/stored_settings.h"

void ShopPopup::Tick() {
    StoredSettings::SetInt(TICK_KEY, StoredSettings::GetInt(TICK_KEY) + 1);
}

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

bool ShopPopup::IsDue() {
    constexpr int kQuietDays = 7;
    return StoredSettings::GetInt(TICK_KEY) >= GetGoalValue() &&
           StoredSettings::GetInt(TRIGGERED_KEY) != 1 &&
           BackendSystem::userWeekChests().GetDaysSinceStarted() >= kQuietDays &&
           !BackendSystem::UserCharacters().HasCharacter("Spider");
}

Routine ShopPopup::ValidatingTrigger() {
    GameDebug::Log("ValidatingTrigger");
    if (!IsDue()) {
        co_return;
    }
    co_await NextFrame();
    co_await NextFrame();
    co_await Seconds(1);
    ShowPopup();
    StoredSettings::SetInt(TRIGGERED_KEY, 1);
}

void ShopPopup::ShowPopup() {
    Scenes::LoadAdditive(LimitedTimeOfferPopup::SCENE_NAME);
}
