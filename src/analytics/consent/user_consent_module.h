#pragma once

#include "analytics/consent/advertising_identifier.h"
#include "analytics/consent/consent_area.h"

namespace Corvex::UserConsent {

/// The player's consent decisions and the device's advertising identifier, built on first use.
///
///     co_await UserConsentModule::legalTerms().ShowPopupAsync();
class UserConsentModule {
public:
    static constexpr const char* VERSION = "1.3.9";

    /// Only brings the first use forward.
    static void Initialize();

    static LegalTerms& legalTerms();
    static PersonalizedAds& personalizedAds();
    static AAdvertisingIdentifier& advertisingIdentifier();
};

}  // namespace Corvex::UserConsent
