#pragma once

#include <string>

#include "backend/backend_requests.h"
#include "foundation/objects/scene_singleton.h"

class Button;
namespace TumboFray::Social {
class FriendsScrollView;
}

namespace Landing {

/// The list of friends from which the player fills the party.
class InviteModal : public SceneSingleton<InviteModal> {
public:
    Ref<Button> closeButton;
    Ref<Entity> body;
    Ref<TumboFray::Social::FriendsScrollView> friendsScrollView;
    FIELDS(closeButton, body, friendsScrollView)

    /// Does nothing in a scene without the modal.
    static void Show();
    static Event<>& OnInviteSuccess() { return Instance()->onInviteSuccess; }
    /// A member was kicked or an invitation withdrawn, or the attempt has failed.
    static Event<>& OnModifyPlayer() { return Instance()->onModifyPlayer; }

private:
    using Drop = void (*)(const std::string&, BackendAnswer, BackendFailure);

    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void Hide() { body->SetActive(false); }
    void Refresh();
    void Invite(const std::string& gamerId);
    void DropMember(Drop drop, const std::string& gamerId);
    void SetInteractable(bool isInteractable);

    Event<> onInviteSuccess;
    Event<> onModifyPlayer;
};

}  // namespace Landing
