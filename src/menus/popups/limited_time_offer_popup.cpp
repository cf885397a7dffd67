#include "menus/popups/limited_time_offer_popup.h"

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/backend_system.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

REGISTER(LimitedTimeOfferPopup)

void LimitedTimeOfferPopup::OnStart() {
    BackendSystem::tracker().TrackTumboEvent(PopupShownEvent{.type = msg});
    StartRoutine(limitedTimeOffer.Tick());
    closeButton->OnClick.Add(this, &LimitedTimeOfferPopup::Close);
}

void LimitedTimeOfferPopup::Close() {
    // A second press before the unload must not report the popup twice.
    closeButton->OnClick.Remove(this);
    BackendSystem::tracker().TrackTumboEvent(PopupPressedEvent{.type = msg, .result = "Closed"});
    Scenes::Unload(SCENE_NAME);
}
