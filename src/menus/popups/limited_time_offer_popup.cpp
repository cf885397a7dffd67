/*
 * Runs the offer's popup: it reports the showing, starts the offer's ticking, and waits for the
 * close or shop button. Both ways out pass through Leave, which detaches the buttons, reports the
 * result and unloads the scene.
 */
#include "menus/popups/limited_time_offer_popup.h"

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/backend_system.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

REGISTER(LimitedTimeOfferPopup)

namespace {
constexpr const char* kShop = "Shop";
}  // namespace

void LimitedTimeOfferPopup::OnStart() {
    MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(PopupShownEvent{.type = msg});
    StartRoutine(limitedTimeOffer.Tick());
    closeButton->OnClick.Add(this, &LimitedTimeOfferPopup::Close);
    // The shop button is optional; without one the popup can only be closed.
    if (shopButton) {
        shopButton->OnClick.Add(this, [this] {
            // Leave runs first, so the press is reported as "Shop" before the shop starts to load.
            Leave("Shop");
            Scenes::Load(kShop);
        });
    }
}

void LimitedTimeOfferPopup::Close() {
    Leave("Closed");
}

void LimitedTimeOfferPopup::Leave(const char* result) {
    // A second press before the unload must not report the popup twice.
    closeButton->OnClick.Remove(this);
    // Either button detaches both, so pressing one and then the other still gives a single report.
    if (shopButton) {
        shopButton->OnClick.Remove(this);
    }
    MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(
        PopupPressedEvent{.type = msg, .result = result});
    Scenes::Unload(SCENE_NAME);
}
