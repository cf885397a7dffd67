#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/routine.h"

namespace Corvex::UserConsent {

class AUserConsentPopup;
class UserConsentSettings;

enum class EConsent { DENY, ACCEPT, CANCEL };

/// One yes-or-no decision of the player, kept in the stored settings, and the popup that asks it.
class AConsentArea {
public:
    Event<> onOpen;
    Event<> onClose;

    virtual ~AConsentArea() = default;

    virtual std::string logName() const = 0;
    virtual std::string storedSettingsKey() const = 0;
    virtual bool defaultConsent() const = 0;

    bool consent() const;
    void SetConsent(bool isGiven);
    void ResetConsent();

    virtual Routine ShowPopupAsync();
    /// Shows the popup, stores its answer, and then tells `onAnswer`. Cancelling stores nothing.
    Routine ShowPopupWithResult(Callback<EConsent> onAnswer = {});

protected:
    AConsentArea(Ref<UserConsentSettings> settings, Ref<AUserConsentPopup> popup);

    Ref<UserConsentSettings> settings;

private:
    Ref<AUserConsentPopup> CreatePopup() const;

    Ref<AUserConsentPopup> m_popup;
};

class LegalTerms : public AConsentArea {
public:
    /// Part of the stored key: raising it asks everybody again.
    static constexpr const char* LEGAL_TEXT_VERSION = "1";

    explicit LegalTerms(Ref<UserConsentSettings> settings);

    std::string logName() const override { return "Legal Terms"; }
    std::string storedSettingsKey() const override;
    bool defaultConsent() const override { return false; }

    /// Ends once the terms are accepted, and shows nothing if they already are.
    Routine ShowPopupAsync() override;
};

class PersonalizedAds : public AConsentArea {
public:
    explicit PersonalizedAds(Ref<UserConsentSettings> settings);

    std::string logName() const override { return "Personalized Ads"; }
    std::string storedSettingsKey() const override { return "ALLOW_PERSONALIZED_ADS_1"; }
    bool defaultConsent() const override { return true; }

    /// Always asks, and reports both the question and the answer to analytics.
    Routine ShowPopupAsync() override;
};

}  // namespace Corvex::UserConsent
