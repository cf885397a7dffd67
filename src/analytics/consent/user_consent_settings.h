#pragma once

#include <string>

#include "engine/content/asset.h"

class Entity;

namespace Corvex::UserConsent {

class AUserConsentPopup;
class UserConsentTracker;

class UserConsentSettings : public Asset {
public:
    static constexpr const char* RESOURCE = "User Consent/Settings";

    /// Templates: a popup is shown on a canvas of its own.
    Ref<Entity> canvas;
    Ref<AUserConsentPopup> legalTermsPopup;
    Ref<AUserConsentPopup> personalizedAdsPopup;
    /// For a platform that shows a tracking prompt of its own.
    std::string nsUserTrackingUsageDescription =
        "This allows the developer and its partners to provide you with a more personalized ad and "
        "user experience";
    Ref<UserConsentTracker> tracker;
    FIELDS(canvas, legalTermsPopup, personalizedAdsPopup, nsUserTrackingUsageDescription, tracker)
};

}  // namespace Corvex::UserConsent
