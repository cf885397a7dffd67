/*
 * Brings backend events into the shared social state and then tells the screens through the
 * `BackendSystem` events. `AssignPartyMatch` attaches the four match handlers to the current match
 * and detaches them from the one before. Kicks, invitations and messages from other users come in
 * through `BackendSystem` methods instead. Where a handler changes state, it does so before
 * raising its event, so listeners find the new state.
 */
#include "backend/social/party_events.h"

#include "backend/backend_system.h"
#include "backend/records/user_game_modes.h"
#include "backend/social/social_state.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "services/cloud/cloud_match.h"

namespace {

void DebugPlayerJoin(const Bundle& message) {
    const std::string match = SocialState::Get().match->Data().ToJson();
    Log::Info(Format("MatchOnPlayerJoinEvent\nMatch: {0}\nMatchJoinEvent: {1}\ninstance.Match: {0}",
                     match, message.ToJson()));
}

// Marks members who are already listed, usually through `InviteToMatch`, as joined. An id without
// an entry is passed over.
void MatchOnPlayerJoinEvent(const Bundle& message) {
    DebugPlayerJoin(message);
    for (const Bundle& joined : message["event"]["playersJoined"].AsList()) {
        if (MatchPlayer* member =
                BackendSystem::MatchDetails().Find(joined["gamer_id"].AsString())) {
            member->isInParty = true;
        }
    }
    BackendSystem::OnJoinEventReceived.Raise();
}

void MatchOnMovePostedEvent(const Bundle& message) {
    SocialState& social = SocialState::Get();
    Log::Info("MatchOnMovePostedEvent\nMatch " + social.match->Data().ToJson() +
              "\nMatchOnMovePostedEvent " + message.ToJson());
    const Bundle& event = message["event"];
    social.matchDetails.ApplyMove(event["move"], event["player_id"].AsString());

    // The mode is taken from the match's global state, not from the move, and so is refreshed
    // after a move of any type. The selection follows it, which keeps the local player on the
    // party's mode.
    social.matchDetails.gameMode = social.match->Data()["globalState"]["gameMode"].AsString();
    BackendSystem::UserGameModes().selected = social.matchDetails.gameMode;
    BackendSystem::OnMoveEventReceived.Raise();
}

// `RemoveFriendFromMatch` also clears the friend's invited mark, so somebody who left can be
// invited again.
void MatchOnPlayerLeftEvent(const Bundle& message) {
    for (const Bundle& left : message["event"]["playersLeft"].AsList()) {
        SocialState::Get().RemoveFriendFromMatch(left["gamer_id"].AsString());
    }
    Log::Info(Format("MatchOnPlayerLeftEvent(Match {0}, MatchLeaveEvent {1})",
                     SocialState::Get().match->Data().ToJson(), message.ToJson()));
    BackendSystem::OnPlayerLeaveEventReceived.Raise();
}

// Only passes the news on. The match and the details stay until a listener or a later call clears
// them.
void MatchOnMatchFinishedEvent(const Bundle&) {
    BackendSystem::OnFinishEventReceived.Raise();
}

}  // namespace

void AssignPartyMatch(std::shared_ptr<CloudMatch> match) {
    // The slot is exchanged first, so the old match is silenced when it is no longer the party's.
    // Assigning the same match again detaches and then reattaches its handlers, so it is still
    // listened to.
    if (const auto previous = std::exchange(SocialState::Get().match, std::move(match))) {
        previous->Listen({});
    }
    if (const std::shared_ptr<CloudMatch>& current = SocialState::Get().match) {
        current->Listen({MatchOnPlayerJoinEvent, MatchOnMovePostedEvent, MatchOnPlayerLeftEvent,
                         MatchOnMatchFinishedEvent});
    }
}

MatchDetails& BackendSystem::MatchDetails() {
    return SocialState::Get().matchDetails;
}

std::vector<MatchInvitation>& BackendSystem::MatchInvitations() {
    return SocialState::Get().matchInvitations;
}

// A message without `match_id` is taken to mean the current party. With "A" in the message and "B"
// as the current id, nothing happens.
void BackendSystem::Kicked(const Bundle& message) {
    // The news may be of a party that the player has since left for another.
    if (message.Has("match_id") && message["match_id"] != MatchDetails().matchId) {
        return;
    }
    // Detaches the handlers before the members are cleared.
    AssignPartyMatch(nullptr);
    MatchDetails().matchPlayers.clear();
    OnReceivedKicked.Raise();
}

void BackendSystem::MatchInvitationEvent(const Bundle& message) {
    const Bundle& event = message["event"];
    // New invitations go to the back, while `InvitationHandler` takes from the front, so they are
    // answered in order of arrival.
    MatchInvitations().push_back({event["match_id"].AsString(),
                                  event["inviter"]["gamer_id"].AsString(),
                                  event["inviter"]["profile"]["displayName"].AsString()});
    OnReceivedInvitation.Raise();
}

void BackendSystem::ReceiveUserEvent(const Bundle& message) {
    Log::Info("ReceiveUserEvent()");
    // The presence of the member is what marks a rejection; its value is not read. `from` names
    // the player who declined. Other messages are only logged.
    if (message["event"].Has(MatchInvitation::kRejection)) {
        SocialState::Get().RemoveFriendFromMatch(message["from"].AsString());
        OnReceivedRejection.Raise();
    }
}
