/*
 * Turns typed friend codes into friend requests and keeps one list of friends and requests in step
 * with the backend. AddFriend checks and converts the code, sends the request and then calls back
 * into Controller. A sent request, an accepted or declined one and a removed friend all end in
 * ListFriends, which fetches the list anew instead of patching it. The loading panel goes up
 * before the first listing and before a refresh, and comes down on the answer or the failure.
 */
#include "menus/social/social_screen.h"

#include "backend/backend_system.h"
#include "backend/social/friend_controller.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/scene_names.h"
#include "foundation/widgets/message_boxes.h"
#include "menus/social/friends_scroll_view.h"
#include "services/cloud/cloud_error.h"

namespace TumboFray::Social {

REGISTER(AddFriend)
REGISTER(Controller)

namespace {

void ShowRefusal(const CloudError& error) {
    AlertMessageBox::ShowScene(error.information);
}

}  // namespace

void AddFriend::Init(Callback<> onSuccess) {
    onAddSuccess = std::move(onSuccess);
    addButton->OnClick.Add(this, &AddFriend::Add);
    input->OnValueChanged.Add(this, [this](const std::string&) { Refresh(); });
    Refresh();
}

void AddFriend::OnDestroy() {
    if (input) {
        input->OnValueChanged.Remove(this);
    }
}

void AddFriend::Refresh() {
    // Any other length, an empty field included, keeps the button off. With a limit of 16, a text
    // of 15 is held back and one of 16 let through; whether it decodes is left to Add.
    addButton->interactable = static_cast<int>(input->Text().size()) == input->characterLimit;
}

void AddFriend::Add() {
    // Players type the Base64 form, while the request takes the id in hex. An empty result leaves
    // nobody to ask, so no request goes out.
    lastGamerId = String_Extentions::Base64StringToHexString(input->Text());
    if (lastGamerId.empty()) {
        AlertMessageBox::ShowScene("That is not a friend code.");
        return;
    }
    const Ref<AddFriend> self = this;
    BackendSystem::FriendController::SendRequest(
        lastGamerId,
        {this,
         [self](const Bundle&) {
             if (self->onAddSuccess) {
                 self->onAddSuccess();
             }
             AlertMessageBox::ShowScene("Friend Request Sent!");
             // Emptying the field turns the button off through Refresh, so that another press does
             // not send the same code again.
             self->input->SetText("");
             self->Refresh();
         }},
        {this, ShowRefusal});
}

std::string Controller::FriendCode() {
    return String_Extentions::HexStringToBase64String(BackendSystem::GamerId());
}

void Controller::OnEnable() {
    // Paired with OnDisable, so that invitations reach this handler only while the screen is
    // enabled.
    BackendSystem::OnReceivedInvitation.Add(&invitationHandler, &InvitationHandler::ShowInvitation);
}

void Controller::OnDisable() {
    BackendSystem::OnReceivedInvitation.Remove(&invitationHandler,
                                               &InvitationHandler::ShowInvitation);
}

void Controller::OnStart() {
    playerIdText->SetText(FriendCode());
    invitationHandler.Start();
    refreshButton->OnClick.Add(this, &Controller::Refresh);
    backButton->OnClick.Add(this, [] {
        BackendSystem::FriendController::CleanPending();
        Scenes::Load(SceneNames::LANDING_PAGE);
    });
    addFriend->Init({this, &Controller::ListFriends});
    friendsScrollView->Init();
    friendsScrollView->OnAcceptClicked = {this, &Controller::Accept};
    friendsScrollView->OnDeclineClicked = {this, &Controller::Decline};
    friendsScrollView->OnDeleteClicked = {this, &Controller::Delete};
    loadingPanel->SetActive(true);
    ListFriends();
}

void Controller::Refresh() {
    // Stays off until ListFriends gets its answer or failure, so that repeated presses do not
    // start listings side by side.
    refreshButton->interactable = false;
    loadingPanel->SetActive(true);
    ListFriends();
}

void Controller::ListFriends() {
    const Ref<Controller> self = this;
    BackendSystem::ListFriends(
        {this,
         [self] {
             self->loadingPanel->SetActive(false);
             self->refreshButton->interactable = true;
             self->friendsScrollView->Repopulate(BackendSystem::GetFriendsAll(), Mode::Delete);
         }},
        // A failed listing takes the loading panel down, so that refresh can try again.
        {this, [self] {
             self->loadingPanel->SetActive(false);
             self->refreshButton->interactable = true;
         }});
}

void Controller::Accept(const std::string& gamerId) {
    BackendSystem::FriendController::AcceptRequest(
        gamerId, {this, [this](const Bundle&) { ListFriends(); }}, {this, ShowRefusal});
}

void Controller::Decline(const std::string& gamerId) {
    Log::Info("DeclineClicked(" + gamerId + ")");
    BackendSystem::FriendController::DeclineRequest(
        gamerId, {this, [this](const Bundle&) { ListFriends(); }}, {this, ShowRefusal});
}

void Controller::Delete(const std::string& gamerId) {
    const Ref<Controller> self = this;
    // The player answers the box after this call has returned, when the gamerId reference may be
    // gone, so the lambda holds its own copy.
    ConfirmationMessageBox::Show(
        {.onYes =
             {this,
              [self, gamerId] {
                  BackendSystem::ForgetFriend(gamerId, {self, [self] { self->ListFriends(); }}, {});
              }},
         .message = "Are you sure you want to remove\n" +
                    BackendSystem::GetFriendDisplayName(gamerId) + "\nfrom your friendlist?"});
}

}  // namespace TumboFray::Social
