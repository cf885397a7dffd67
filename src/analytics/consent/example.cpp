/*
 * Drives the consent module from a test scene. On start it asks for the legal terms, then for
 * tracking authorization, and then shows the identifier; after that the buttons start the same
 * operations singly. The consent labels are refreshed by polling, while the identifier label
 * changes only when `ShowIdentifier` gets its answer.
 */
#include "analytics/consent/user_consent_debug.h"
#include "analytics/consent/user_consent_module.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/ui/label.h"

namespace Corvex::UserConsent {

/// The sample scene: shows both consents and the advertising identifier, with a button for every
/// operation of the module. The game itself never opens it.
class Example : public Component {
public:
    Ref<Label> m_legalTermsConsent;
    Ref<Label> m_adsPersonalizationConsent;
    Ref<Label> m_advertisingIdentifier;
    FIELDS(m_legalTermsConsent, m_adsPersonalizationConsent, m_advertisingIdentifier)

    void ShowLegalTermsPopup() { StartRoutine(Ask(&UserConsentModule::legalTerms())); }
    void ShowAdsPersonalizationPopup() { StartRoutine(Ask(&UserConsentModule::personalizedAds())); }
    // Only the legal terms are reset; the ads consent keeps its stored value.
    void ResetConsent() { UserConsentModule::legalTerms().ResetConsent(); }
    void RequestTrackingAuthorization() { StartRoutine(AskForTracking()); }

private:
    void OnStart() override { StartRoutine(StartUp()); }

    // Reading the stored consents each frame lets a reset or a popup's answer appear without
    // subscribing to `onClose`.
    void OnFrame() override {
        ShowConsent(*m_legalTermsConsent, UserConsentModule::legalTerms());
        ShowConsent(*m_adsPersonalizationConsent, UserConsentModule::personalizedAds());
    }

    Routine StartUp() {
        // The steps run one after another: each `co_await` holds back the next, so the tracking
        // request does not compete with the legal popup, and the identifier is fetched last.
        co_await UserConsentModule::legalTerms().ShowPopupAsync();
        co_await UserConsentModule::advertisingIdentifier().RequestTrackingAuthorizationAsync();
        ShowIdentifier();
    }

    // Takes a pointer to the base class, so the virtual `ShowPopupAsync` picks the behaviour:
    // accepted legal terms end at once with no popup, while personalized ads ask again. The areas
    // live in the module's static object, so the pointer stays valid while the routine is
    // suspended.
    static Routine Ask(AConsentArea* area) {
        UserConsentDebug::Log("Awaiting popup closure");
        co_await area->ShowPopupAsync();
        UserConsentDebug::Log("Resuming after popup closure");
    }

    Routine AskForTracking() {
        AAdvertisingIdentifier& identifier = UserConsentModule::advertisingIdentifier();
        UserConsentDebug::Log("Requesting tracking authorization");
        co_await identifier.RequestTrackingAuthorizationAsync();
        UserConsentDebug::Log(Format("Tracking authorization requested. Do we have consent? {0}",
                                     identifier.isTrackingAllowed()));
        ShowIdentifier();
    }

    void ShowIdentifier() {
        const auto show = [this](const std::string& id) {
            m_advertisingIdentifier->SetText("Advertising Identifier: " + id);
        };
        // The callback is tied to this component because the answer may come later than the call.
        UserConsentModule::advertisingIdentifier().GetAsync({this, show});
    }

    static void ShowConsent(Label& label, const AConsentArea& area) {
        label.SetText(Format("Consent: {0}", area.consent()));
    }
};

REGISTER(Example, &Example::ShowLegalTermsPopup, &Example::ShowAdsPersonalizationPopup,
         &Example::ResetConsent, &Example::RequestTrackingAuthorization)

}  // namespace Corvex::UserConsent
