/*
 * Turns the ads popup's showing and its answer into analytics events, and adds the module's live
 * state to the user properties. The popup's routine calls the two event methods in that order, and
 * both start from the same data, so the events can be matched by name.
 */
#include "analytics/consent/user_consent_tracker.h"

#include "analytics/consent/user_consent_module.h"
#include "engine/content/register.h"

namespace Corvex::UserConsent {

using Analytics::ETrackingEndpoint;

namespace {

Properties AdsPopupData() {
    return {{"name", "personalized_ads"}, {"screen_stage", 0}};
}

}  // namespace

REGISTER(UserConsentTracker)

void UserConsentUserData::Populate(Properties& properties) const {
    // Read from the stored settings at each call. Before the player has answered, this is the
    // default, true.
    properties.Add("ads_personalized", UserConsentModule::personalizedAds().consent());
    properties.Add("user_consent_module_version", UserConsentModule::VERSION);
    properties.Add("isLAT", UserConsentModule::advertisingIdentifier().isTrackingAllowed());
}

void UserConsentTracker::OnAdsPersonalizationPopupShown() {
    TryTrackEvent(AnalyticsEvents_UserConsent::POPUP_SCREEN_SHOWN, AdsPopupData(),
                  ETrackingEndpoint::AMPLITUDE);
}

void UserConsentTracker::OnAdsPersonalizationButtonPressed(const std::string& button) {
    // A fresh copy, so the added button does not leak into the data of later events.
    Properties data = AdsPopupData();
    data.Add("button", button);
    TryTrackEvent(AnalyticsEvents_UserConsent::POPUP_SCREEN_CLICKED, data,
                  ETrackingEndpoint::AMPLITUDE);
}

}  // namespace Corvex::UserConsent
