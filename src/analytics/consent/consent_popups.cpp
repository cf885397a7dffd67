/*
 * Carries a button press through the closing animation to the routine that waits on the popup.
 * `OnButtonPressed` keeps the answer and starts the animation backwards, and `OnAnimationEnded`
 * then hands it to `Close`, which completes the awaited task.
 */
#include "analytics/consent/consent_popups.h"

#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/ui/controls.h"
#include "foundation/widgets/null_safe.h"

namespace Corvex::UserConsent {

REGISTER(LegalTermsPopup, &LegalTermsPopup::Accept, &LegalTermsPopup::OnAnimationEnded)
REGISTER(LegalTermsAcceptButton)
REGISTER(PersonalizedAdsPopup, &PersonalizedAdsPopup::OnAcceptButtonPressed,
         &PersonalizedAdsPopup::OnDenyButtonPressed, &PersonalizedAdsPopup::OnCancelButtonPressed,
         &PersonalizedAdsPopup::OnAnimationEnded)

void AUserConsentPopup::Close(EConsent answer) {
    if (m_closed.TrySetCompleted()) {
        consent = answer;
    }
}

void AnimatedConsentPopup::OnButtonPressed(EConsent answer) {
    if (m_isClosing) {
        return;
    }
    m_isClosing = true;
    m_consent = answer;
    // Speed -1 from normalized time 1 runs the state from its end back to its start, where the
    // event sits that calls `OnAnimationEnded`.
    m_animation->speed = -1;
    m_animation->PlayFrom(m_animation->StateName(), 1);
}

void AnimatedConsentPopup::OnAnimationEnded() {
    // The event at time 0 can also fire as the popup opens; without this check it would close the
    // popup unanswered.
    if (m_isClosing) {
        Close(m_consent);
    }
}

void LegalTermsAcceptButton::OnStart() {
    ButtonExtenstions::NullSafeOnClickAddListener(
        Get<Button>(), {LegalTermsPopup::Instance.Get(), &LegalTermsPopup::Accept});
}

}  // namespace Corvex::UserConsent
