/*
 * Asks the player about the invitation at the front of the shared queue and carries the answer to
 * the backend. Showing the question only reads the queue; an entry leaves it once the player
 * answers. Accepting raises `OnAccept` at once and then goes through `JoinMatchIfInvited`, whose
 * success raises `OnJoin` and informs the realtime server. Declining dismisses the invitation
 * first and sends the inviter a rejection event after that has succeeded.
 */
#include "backend/social/invitation_handler.h"

#include <optional>

#include "backend/controllers/events_controller.h"
#include "backend/social/match_controller.h"
#include "foundation/match_server.h"
#include "foundation/widgets/message_boxes.h"

namespace {

// Copies the entry before erasing it, because the erase invalidates references into the vector.
// With A and B waiting it returns A and leaves B at the front.
std::optional<MatchInvitation> TakeFirstInvitation() {
    std::vector<MatchInvitation>& queue = BackendSystem::MatchInvitations();
    if (queue.empty()) {
        return std::nullopt;
    }
    const MatchInvitation first = queue.front();
    queue.erase(queue.begin());
    return first;
}

void ShowErrorMessageBox(const std::string& text) {
    AlertMessageBox::ShowScene(text);
}

}  // namespace

void InvitationHandler::ShowInvitation() {
    const std::vector<MatchInvitation>& queue = BackendSystem::MatchInvitations();
    if (queue.empty()) {
        return;
    }
    ConfirmationMessageBox::Show({
        .onYes = {this, &InvitationHandler::OnAcceptInvitaion},
        .onNo = {this, &InvitationHandler::OnDeclineInvitaion},
        .yes = "ACCEPT",
        .no = "DECLINE",
        .message = queue.front().inviter_profile_displayName + " has invited you to the party",
    });
}

void InvitationHandler::OnAcceptInvitaion() {
    const std::optional<MatchInvitation> invitation = TakeFirstInvitation();
    if (!invitation) {
        return;
    }
    OnAccept.Raise();
    // The realtime server must hear of the party even if this screen is gone by then.
    const auto proceedOnJoin = [self = Ref(this)](const std::shared_ptr<CloudMatch>&) {
        // The answer can come after the handler is gone, so `self` is tested before its event is
        // raised.
        if (self) {
            self->OnJoin.Raise();
        }
        // `JoinMatch` has refilled the details by now, so this is the id of the match just joined.
        MatchServer::link->sendJoinParty(BackendSystem::MatchDetails().matchId);
    };
    BackendSystem::MatchController::JoinMatchIfInvited(
        invitation->match_id, {Owner::App(), proceedOnJoin}, {Owner::App(), ShowErrorMessageBox});
}

void InvitationHandler::OnDeclineInvitaion() {
    const std::optional<MatchInvitation> invitation = TakeFirstInvitation();
    if (!invitation) {
        return;
    }
    const auto tellInviter = [inviter = invitation->inviter_gamer_id](const Bundle&) {
        BackendSystem::EventsController::SendEvent(
            inviter, Bundle::Of({{MatchInvitation::kRejection, "Rejected"}}));
    };
    BackendSystem::MatchController::DismissInvite(invitation->match_id,
                                                  {Owner::App(), tellInviter});
}
