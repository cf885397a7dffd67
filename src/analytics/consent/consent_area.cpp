/*
 * Asks the player for a consent in a popup and keeps the answer as 0 or 1 in the stored settings.
 * `ShowPopupWithResult` is the common path: it raises `onOpen`, builds the popup on its own
 * canvas, waits, stores the answer, destroys the canvas, raises `onClose` and finally calls back.
 * The two subclasses supply the key, the default and the popup, and decide when that path is
 * entered.
 */
#include "analytics/consent/consent_area.h"

#include "analytics/consent/consent_popups.h"
#include "analytics/consent/user_consent_debug.h"
#include "analytics/consent/user_consent_settings.h"
#include "analytics/consent/user_consent_tracker.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "services/storage/stored_settings.h"

namespace Corvex::UserConsent {

AConsentArea::AConsentArea(Ref<UserConsentSettings> settings, Ref<AUserConsentPopup> popup)
    : settings(settings), m_popup(popup) {}

bool AConsentArea::consent() const {
    // With nothing stored, the default decides. A stored number other than 1 counts as no consent.
    return StoredSettings::GetInt(storedSettingsKey(), defaultConsent() ? 1 : 0) == 1;
}

void AConsentArea::SetConsent(bool isGiven) {
    StoredSettings::SetInt(storedSettingsKey(), isGiven ? 1 : 0);
}

void AConsentArea::ResetConsent() {
    // Writes the default as an explicit value, so a later change of `defaultConsent` does not
    // reach a player who has reset.
    SetConsent(defaultConsent());
}

Routine AConsentArea::ShowPopupAsync() {
    return ShowPopupWithResult();
}

Routine AConsentArea::ShowPopupWithResult(Callback<EConsent> onAnswer) {
    UserConsentDebug::Log(logName() + " shown");
    onOpen.Raise();
    const Ref<AUserConsentPopup> popup = CreatePopup();
    co_await popup->WaitUntilClosed();

    // The answer is read before the popup is destroyed below, because it lives in the popup.
    const EConsent answer = popup->consent;
    if (answer != EConsent::CANCEL) {
        SetConsent(answer == EConsent::ACCEPT);
    }
    UserConsentDebug::Log(Format("{0} button pressed: {1}", logName(), EnumName(answer)));
    // The root is the canvas made by `CreatePopup`; destroying only the popup would leave an empty
    // canvas behind.
    popup->GetEntity()->Root()->Destroy();
    onClose.Raise();
    onAnswer(answer);
}

Ref<AUserConsentPopup> AConsentArea::CreatePopup() const {
    const Ref<Entity> canvas = Instantiate(settings->canvas);
    canvas->name = "User Consent Canvas";
    return Instantiate(m_popup, canvas);
}

LegalTerms::LegalTerms(Ref<UserConsentSettings> settings)
    : AConsentArea(settings, settings->legalTermsPopup) {}

std::string LegalTerms::storedSettingsKey() const {
    return Format("TOS_AND_PP_{0}_ACCEPTED", LEGAL_TEXT_VERSION);
}

Routine LegalTerms::ShowPopupAsync() {
    if (!consent()) {
        co_await ShowPopupWithResult();
    }
}

PersonalizedAds::PersonalizedAds(Ref<UserConsentSettings> settings)
    : AConsentArea(settings, settings->personalizedAdsPopup) {}

Routine PersonalizedAds::ShowPopupAsync() {
    const Ref<UserConsentTracker> tracker = settings->tracker;
    // Reports the answer in lower case, so `ACCEPT` goes out as "accept". A cancel is reported as
    // well, although it stores nothing.
    const Callback<EConsent> report(tracker, [tracker](EConsent answer) {
        tracker->OnAdsPersonalizationButtonPressed(Strings::ToLower(EnumName(answer)));
    });
    tracker->OnAdsPersonalizationPopupShown();
    co_await ShowPopupWithResult(report);
}

}  // namespace Corvex::UserConsent
