#pragma once

#include "analytics/consent/consent_area.h"
#include "analytics/module/task_completion_source.h"
#include "engine/scene/component.h"

class Animator;

namespace Corvex::UserConsent {

using Analytics::TaskCompletionSource;

/// A popup that asks for a consent. It closes once.
class AUserConsentPopup : public Component {
public:
    EConsent consent = EConsent::DENY;

    void Close(EConsent answer);
    Routine WaitUntilClosed() const { return m_closed.task(); }

private:
    TaskCompletionSource m_closed;
};

/// Leaves by playing its opening backwards, and answers only once that has ended.
class AnimatedConsentPopup : public AUserConsentPopup {
public:
    /// Its one state must call `OnAnimationEnded` at time 0, which is where going backwards ends.
    Ref<Animator> m_animation;
    FIELDS(m_animation)

    void OnAnimationEnded();

protected:
    /// The first answer stands; the buttons can still be hit while the popup shrinks.
    void OnButtonPressed(EConsent answer);

private:
    bool m_isClosing = false;
    EConsent m_consent = EConsent::CANCEL;
};

class LegalTermsPopup : public AnimatedConsentPopup {
public:
    static inline Ref<LegalTermsPopup> Instance;

    void Accept() { OnButtonPressed(EConsent::ACCEPT); }

private:
    void OnCreate() override { Instance = this; }
};

/// Makes the button on its object accept the legal terms.
class LegalTermsAcceptButton : public Component {
    void OnStart() override;
};

class PersonalizedAdsPopup : public AnimatedConsentPopup {
public:
    void OnAcceptButtonPressed() { OnButtonPressed(EConsent::ACCEPT); }
    void OnDenyButtonPressed() { OnButtonPressed(EConsent::DENY); }
    void OnCancelButtonPressed() { OnButtonPressed(EConsent::CANCEL); }
};

}  // namespace Corvex::UserConsent
