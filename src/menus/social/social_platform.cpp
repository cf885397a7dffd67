/*
 * Wires the three link buttons to the backend and turns the backend's answer into one of two
 * result panels. The stored network name decides at start whether the player sees the offer to
 * link or a copy of the linked network's button. A link's outcome comes back through OnLinkSocial
 * to OnLinkResult, which loads the matching button with the continuation it was given, and
 * OnDestroy ends that subscription.
 */
#include "menus/social/social_platform.h"

#include "backend/backend_system.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"

namespace TumboFray::SocialPlatform {

REGISTER(Controller)

void Controller::OnStart() {
    using Network = BackendSystem::LOGIN_NETWORK;
    fbButton->OnClick.Add(this, [] { BackendSystem::Link(Network::facebook); });
    googleButton->OnClick.Add(this, [] { BackendSystem::Link(Network::googleplus); });
    appleButton->OnClick.Add(this, [] { BackendSystem::Link(Network::apple); });

    const std::string network = BackendSystem::Network();
    const bool isGuest = network.empty() || network == "anonymous";
    connectWithObj->SetActive(isGuest);
    connectedObj->SetActive(!isGuest);
    if (!isGuest) {
        // Whatever is neither facebook nor apple falls to the Google button, so a network added
        // later shows as Google until it gets a case here.
        const Ref<Button> shown = network == "facebook" ? fbButton
                                  : network == "apple"  ? appleButton
                                                        : googleButton;
        const Ref<Entity> copy = Instantiate(shown->GetEntity(), connectedWithButton);
        // Only its look: the account is linked already.
        copy->Get<Button>()->interactable = false;
    }
    BackendSystem::OnLinkSocial.Add(this, &Controller::OnLinkResult);
}

void Controller::OnDestroy() {
    BackendSystem::OnLinkSocial.Remove(this);
}

void Controller::OnLinkResult(bool success, Callback<> continuation) {
    linkSuccessObj->SetActive(success);
    linkFailObj->SetActive(!success);
    const Ref<Button> next = success ? restartButton : overwriteButton;
    // The button may still hold the continuation of an earlier result, and without the clearing
    // one press would run both.
    next->OnClick.Clear();
    next->OnClick.Add(this, [this, continuation] {
        linkSuccessObj->SetActive(false);
        linkFailObj->SetActive(false);
        if (continuation) {
            continuation();
        }
    });
}

}  // namespace TumboFray::SocialPlatform
