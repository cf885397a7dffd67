/*
 * Opens the list of friends and carries out what the player presses in it. Show asks the backend
 * for the friends, and the answer refills the list through Refresh. Invite and DropMember both
 * block the modal's input before their request and release it in the success and the failure
 * handler alike. The events raised at the end tell the rest of the page that the party may have
 * changed.
 */
#include "menus/landing/invite_modal.h"

#include "backend/records/user_game_modes.h"
#include "backend/social/friend_viewer.h"
#include "backend/social/match_controller.h"
#include "engine/content/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "foundation/widgets/message_boxes.h"
#include "menus/landing/lobby_buttons.h"
#include "menus/social/friends_scroll_view.h"

namespace Landing {

REGISTER(InviteModal)

void InviteModal::Show() {
    if (instance) {
        // The body opens without waiting for the answer. The failure handler is empty, so a failed
        // request leaves the rows as they were.
        BackendSystem::ListFriends({instance.Get(), &InviteModal::Refresh}, {});
        instance->body->SetActive(true);
    }
}

void InviteModal::OnEnable() {
    GameButton::AddAction(InviteModalCloseButton::KEY, {this, [this](int) { Hide(); }});
}

void InviteModal::OnDisable() {
    // The action captures this modal, so it must not stay registered while the modal is disabled.
    GameButton::RemoveAction(InviteModalCloseButton::KEY);
}

void InviteModal::OnStart() {
    closeButton->OnClick.Add(this, &InviteModal::Hide);
    friendsScrollView->Init();
    friendsScrollView->OnInviteClicked = {this, &InviteModal::Invite};
    friendsScrollView->OnCancelClicked = {
        this, [this](const std::string& id) { DropMember(BackendSystem::CancelInvitation, id); }};
    friendsScrollView->OnKickClicked = {
        this, [this](const std::string& id) { DropMember(BackendSystem::KickPlayer, id); }};
    // Only the body is switched off; the component stays active, so Show can still reach it
    // through the instance.
    Hide();
}

void InviteModal::Refresh() {
    friendsScrollView->Repopulate(BackendSystem::GetFriends(), TumboFray::Social::Mode::Invite);
}

void InviteModal::Invite(const std::string& gamerId) {
    const auto onInvited = [this, gamerId](const Bundle&) {
        // Looked up only now, because the list may have been refilled meanwhile.
        if (Friend* invited = BackendSystem::FriendViewer::GetFriend(gamerId)) {
            // Marked before the Refresh below, so that the refilled list is built from the new
            // state.
            invited->isInvited = true;
        }
        BackendSystem::UserGameModes().selected = GameModeKeys::ORB_RUSH;
        Refresh();
        SetInteractable(true);
        onInviteSuccess.Raise();
    };
    const auto onFail = [this, gamerId] {
        AlertMessageBox::ShowScene("Failed to invite Friend:\n" +
                                   BackendSystem::GetFriendDisplayName(gamerId));
        SetInteractable(true);
    };
    SetInteractable(false);
    BackendSystem::MatchController::InviteToMatch(gamerId, {this, onInvited}, {this, onFail});
}

void InviteModal::DropMember(Drop drop, const std::string& gamerId) {
    // Takes its argument generically, so that one lambda can serve as both the answer and the
    // failure handler.
    const auto resume = [this](const auto&) {
        onModifyPlayer.Raise();
        Refresh();
        SetInteractable(true);
    };
    SetInteractable(false);
    drop(gamerId, {this, resume}, {this, resume});
}

void InviteModal::SetInteractable(bool isInteractable) {
    Get<CanvasGroup>()->interactable = isInteractable;
}

}  // namespace Landing
