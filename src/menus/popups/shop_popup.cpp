/*
 * Checks whether the offer is due, waits briefly, loads its scene over the current one and records
 * that it was shown.
 */
#include "menus/popups/shop_popup.h"

#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_week_chests.h"
#include "engine/scene/scenes.h"
#include "foundation/game_debug.h"
#include "foundation/shop_popup_count.h"
#include "menus/popups/limited_time_offer_popup.h"
#include "services/storage/stored_settings.h"

bool ShopPopup::IsDue() {
    constexpr int kQuietDays = 7;
    // Every condition must hold: reaching the match goal on day 6 is still too early.
    return ShopPopupCount::Matches() >= ShopPopupCount::GetGoalValue() &&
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
    // The mark is written last, so a routine stopped during the waits leaves the popup due.
    StoredSettings::SetInt(TRIGGERED_KEY, 1);
}

void ShopPopup::ShowPopup() {
    Scenes::LoadAdditive(LimitedTimeOfferPopup::SCENE_NAME);
}
