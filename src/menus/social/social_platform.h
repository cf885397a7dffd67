#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Button;

namespace TumboFray::SocialPlatform {

/// Links a guest's account to a social network, shows which one an account is linked with, and
/// the outcome of a link, whose button runs what the backend asks for next.
class Controller : public Component {
public:
    Ref<Entity> linkSuccessObj;
    Ref<Entity> linkFailObj;
    Ref<Entity> connectWithObj;
    Ref<Entity> connectedObj;
    Ref<Button> fbButton;
    Ref<Button> googleButton;
    Ref<Button> appleButton;
    Ref<Button> restartButton;
    Ref<Button> overwriteButton;
    /// A copy of the linked network's button goes under this.
    Ref<Entity> connectedWithButton;
    FIELDS(linkSuccessObj, linkFailObj, connectWithObj, connectedObj, fbButton, googleButton,
           appleButton, restartButton, overwriteButton, connectedWithButton)

    void OnLinkResult(bool success, Callback<> continuation);

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace TumboFray::SocialPlatform
