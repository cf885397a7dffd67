/*
 * Owns the single set of consent objects and hands out references to them. Each accessor goes
 * through `TheModule`, so whichever is called first loads the settings and builds everything.
 */
#include "analytics/consent/user_consent_module.h"

#include "analytics/consent/consent_popups.h"
#include "analytics/consent/user_consent_settings.h"
#include "analytics/consent/user_consent_tracker.h"
#include "engine/content/content.h"
#include "engine/content/register.h"

namespace Corvex::UserConsent {

namespace {

struct Module {
    // Must stay the first member: members are built in declaration order, and both areas read
    // their popup from the settings in their constructors.
    Ref<UserConsentSettings> settings =
        Resources::Load<UserConsentSettings>(UserConsentSettings::RESOURCE);
    LegalTerms legalTerms{settings};
    PersonalizedAds personalizedAds{settings};
    GAID advertisingIdentifier;
};

// A function's static is built once, on the first call. Code run by the constructors must not come
// back here, since re-entering that initialisation is undefined behaviour.
Module& TheModule() {
    static Module module;
    return module;
}

}  // namespace

REGISTER(UserConsentSettings)

void UserConsentModule::Initialize() {
    TheModule();
}

LegalTerms& UserConsentModule::legalTerms() {
    return TheModule().legalTerms;
}

PersonalizedAds& UserConsentModule::personalizedAds() {
    return TheModule().personalizedAds;
}

AAdvertisingIdentifier& UserConsentModule::advertisingIdentifier() {
    return TheModule().advertisingIdentifier;
}

}  // namespace Corvex::UserConsent
