/*
 * Runs the party side of the landing page: inviting, joining, getting ready, leaving and removing
 * members. The backend's match record holds the truth, and nearly every event or answer ends in
 * `ShowPartyMember`, which redraws all places from it instead of patching one. That redraw also
 * restarts the host's check for a party that is ready to play. Leaving is done in two steps: a
 * request goes out, and the page changes when the backend reports that the client has left.
 */
#include "backend/loading/loading_overlay.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_game_modes.h"
#include "backend/social/friend.h"
#include "backend/social/match_controller.h"
#include "backend/social/match_viewer.h"
#include "backend/viewers/user_characters_viewer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "foundation/widgets/graphic_widgets.h"
#include "foundation/widgets/message_boxes.h"
#include "menus/landing/invite_modal.h"
#include "menus/landing/landing_page.h"
#include "menus/landing/landing_panels.h"
#include "realtime/match/multiplayer_ui_controller.h"
#include "realtime/net/message_helper.h"
#include "realtime/net/multiplayer_connection_message_box.h"
#include "realtime/net/network_manager.h"

namespace Landing {

namespace {

using Party = BackendSystem::MatchViewer;
using PartyController = BackendSystem::MatchController;

// The first check also waits this long, so the host's match starts no sooner than half a second
// after the latest redraw.
constexpr float kReadyCheckSeconds = 0.5F;

/// Everybody but the local player, invited or joined.
std::vector<MatchPlayer> OtherMembers() {
    return Party::GetPartyMembers(false);
}

}  // namespace

// Whatever is added to a backend event here needs its `Remove` in `DisableParty`, or the event
// would go on calling a disabled page. The invitation handler is registered under its own address,
// so it is removed separately from the page.
void LandingPage::EnableParty() {
    BackendSystem::OnReceivedInvitation.Add(&invitationHandler, &InvitationHandler::ShowInvitation);
    BackendSystem::OnJoinEventReceived.Add(this, &LandingPage::ShowPartyMember);
    BackendSystem::OnJoinEventReceived.Add(this, &LandingPage::ChangeGameModeToOrbRush);
    BackendSystem::OnMoveEventReceived.Add(this, &LandingPage::ShowPartyMember);
    BackendSystem::OnMoveEventReceived.Add(this, &LandingPage::UpdateGameModeAndKey);
    BackendSystem::OnPlayerLeaveEventReceived.Add(this, &LandingPage::ShowPartyMember);
    // When the match is finished by its host, the others leave it through the same path as the
    // leave button.
    BackendSystem::OnFinishEventReceived.Add(this, &LandingPage::LeaveParty);
    BackendSystem::OnClientLeaveMatch.Add(this, [this](const Bundle&) { OnLeftParty(); });
    BackendSystem::OnReceivedRejection.Add(this, &LandingPage::ShowPartyMember);
    BackendSystem::OnReceivedKicked.Add(this, &LandingPage::ShowPartyMember);

    Bind(readyButton, [this] { PostMove_ReadyPlayer(); });
    Bind(leavePartyButton, [this] { TerminateParty(); });
    // `slot` is captured by value, so each button keeps the number of its own panel after the loop
    // has moved on.
    for (int slot = 0; slot < std::ssize(partyMemberPanels); ++slot) {
        const PartyMemberPanel& panel = *partyMemberPanels[slot];
        Bind(panel.inviteButton, [this] { CreateParty(); });
        Bind(panel.kickButton, [this, slot] { KickPartyMember(slot); });
        Bind(panel.cancelButton, [this, slot] { CancelInvite(slot); });
    }
}

void LandingPage::DisableParty() {
    StopRoutine(partyReadyRoutine);
    BackendSystem::OnReceivedInvitation.Remove(&invitationHandler);
    BackendSystem::OnJoinEventReceived.Remove(this);
    BackendSystem::OnMoveEventReceived.Remove(this);
    BackendSystem::OnPlayerLeaveEventReceived.Remove(this);
    BackendSystem::OnFinishEventReceived.Remove(this);
    BackendSystem::OnClientLeaveMatch.Remove(this);
    BackendSystem::OnReceivedRejection.Remove(this);
    BackendSystem::OnReceivedKicked.Remove(this);
}

void LandingPage::StartParty() {
    InviteModal::OnInviteSuccess().Add(this, &LandingPage::ShowPartyMember);
    InviteModal::OnInviteSuccess().Add(this, &LandingPage::ChangeGameModeToOrbRush);
    InviteModal::OnModifyPlayer().Add(this, &LandingPage::ShowPartyMember);
    invitationHandler.OnAccept.Add(this, WorkInProgressMessageBox::ShowIfFirstTime);
    invitationHandler.OnJoin.Add(this, &LandingPage::ResolveJoinParty);

    // A party may already exist when the page starts, with no join event to come for it, so the
    // mode is set here as well.
    if (!OtherMembers().empty()) {
        ChangeGameModeToOrbRush();
    }
    ShowPartyMember();
}

// Panels are filled in the order of the member list: with one other member and two panels, the
// first shows that member and the second gets null and offers an invitation. Members beyond the
// number of panels are not shown. `DropMember` relies on the same order to turn a slot back into a
// player.
void LandingPage::ShowPartyMember() {
    const std::vector<MatchPlayer> members = OtherMembers();
    const bool isHost = Party::GetIsClientMatchCreator();
    for (size_t slot = 0; slot < partyMemberPanels.size(); ++slot) {
        partyMemberPanels[slot]->Show(slot < members.size() ? &members[slot] : nullptr, isHost);
    }

    // The local player is not in `members`, so a party counts as one only once somebody else is
    // invited or has joined. A host alone still sees the play button.
    const bool isInParty = !members.empty();
    partyLeaderIcon->SetActive(isInParty && isHost);
    readyElement->SetActive(isInParty);
    leavePartyButton->GetEntity()->SetActive(isInParty);
    readyButton->GetEntity()->SetActive(isInParty);
    playButton->GetEntity()->SetActive(!isInParty);
    for (const Ref<Entity>& hidden : partyHidden) {
        hidden->SetActive(!isInParty);
    }

    const bool isReady = Party::IsPlayerReady(BackendSystem::GamerId());
    UI_States_Extensions::SetState(
        readyElementStates, isReady ? PartyMemberPanel::kReady : PartyMemberPanel::kNotReady);
    // The button offers the opposite of what the player is.
    UI_States_Extensions::SetState(
        readyButtonStates, isReady ? PartyMemberPanel::kNotReady : PartyMemberPanel::kReady);

    // Stopping first keeps a single check running however often the page is redrawn. Only the host
    // gets one, so that one client alone leads the party into matchmaking.
    StopRoutine(partyReadyRoutine);
    if (isInParty && isHost) {
        partyReadyRoutine = StartRoutine(MatchWhenAllAreReady());
    }
}

// Never ends by itself: it runs until `ShowPartyMember` replaces it or `DisableParty` stops it.
Routine LandingPage::MatchWhenAllAreReady() {
    while (true) {
        co_await Seconds(kReadyCheckSeconds);
        if (Party::IsAllPlayerReady()) {
            MultiplayerUIController::Instance()->GoToMatchMake();
        }
    }
}

void LandingPage::CreateParty() {
    WorkInProgressMessageBox::ShowIfFirstTime();
    if (!NetworkManager::IsConnected()) {
        MultiplayerConnectionMessageBox::Show();
        return;
    }
    // Success and failure both have to close the overlay, or it would go on covering the page.
    // Success does so in `OnPartyCreated`.
    const auto onFail = [] {
        LoadingOverlay::Close();
        AlertMessageBox::ShowScene("Failed to create party!");
    };
    const auto create = [this, onFail] {
        PartyController::GetMatch({this, [this](const auto&) { OnPartyCreated(); }},
                                  {this, onFail});
    };
    LoadingOverlay::ShowScene({this, create});
}

// The match exists from here on, so its id can be sent and the host's hero posted to it before
// friends are invited.
void LandingPage::OnPartyCreated() {
    LoadingOverlay::Close();
    PostMove_CharacterRefresh();
    MessageHelper::SendJoinPartyRequest(Party::matchDetails().matchId);
    InviteModal::Show();
}

// A guest just leaves. The host finishes the match first and leaves on the answer to that.
void LandingPage::TerminateParty() {
    if (!Party::GetIsClientMatchCreator()) {
        LeaveParty();
        return;
    }
    const auto leave = [](const Bundle&) {
        for (Friend& other : BackendSystem::GetFriends()) {
            other.isInvited = false;
        }
        PartyController::LeaveMatch();
    };
    // The callback is owned by the app and captures nothing of the page, so it does not depend on
    // the page still being there when the answer comes.
    PartyController::FinishMatch({Owner::App(), leave});
}

/// `OnClientLeaveMatch` tells when that is done.
void LandingPage::LeaveParty() {
    PartyController::LeaveMatch();
}

// Reached through `OnClientLeaveMatch`, whether the player chose to leave or the match was
// finished. The message takes its id from `matchDetails`, which therefore has to name the match
// that was left even now.
void LandingPage::OnLeftParty() {
    ShowPartyMember();
    MessageHelper::SendLeavePartyRequest(Party::matchDetails().matchId);
}

void LandingPage::KickPartyMember(int slot) {
    DropMember(slot, BackendSystem::KickPlayer);
}

void LandingPage::CancelInvite(int slot) {
    DropMember(slot, BackendSystem::CancelInvitation);
}

// Shared by kicking and cancelling, which differ only in the backend call. The members are fetched
// anew, and a slot that has emptied since the button was drawn is ignored.
void LandingPage::DropMember(int slot,
                             void (*drop)(const std::string&, BackendAnswer, BackendFailure)) {
    const std::vector<MatchPlayer> members = OtherMembers();
    if (slot >= std::ssize(members)) {
        return;
    }
    // Serves as both the answer and the failure handler, so a failed request also gives the page
    // back to the player.
    const auto resume = [this](const auto&) {
        ShowPartyMember();
        Get<CanvasGroup>()->interactable = true;
    };
    // Locked before the request goes out, so that a second click cannot hit a slot whose member is
    // about to change.
    Get<CanvasGroup>()->interactable = false;
    drop(members[slot].gamer_id, {this, resume}, {this, resume});
}

// A toggle: it sends the opposite of the recorded state and redraws only once the backend has
// answered.
void LandingPage::PostMove_ReadyPlayer() {
    PartyController::PostMove_ReadyPlayer(!Party::IsPlayerReady(BackendSystem::GamerId()),
                                          {this, [this](const Bundle&) { ShowPartyMember(); }});
}

// The other members' panels show a hero only when its key is known, so this is posted both on
// creating a party and on joining one.
void LandingPage::PostMove_CharacterRefresh() {
    const Character& character = BackendSystem::UserCharactersViewer::GetSelected();
    PartyController::PostMove_CharacterRefresh(character.key, character.mmr, character.Level());
}

void LandingPage::ResolveJoinParty() {
    ShowPartyMember();
    PostMove_CharacterRefresh();
    UpdateGameModeAndKey();
}

// Overwrites whatever mode was selected, and has to do so before `UpdateGameModeAndKey` runs.
void LandingPage::ChangeGameModeToOrbRush() {
    BackendSystem::UserGameModes().selected = GameModeKeys::ORB_RUSH;
    UpdateGameModeAndKey();
}

}  // namespace Landing
