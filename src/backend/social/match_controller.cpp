/*
 * Turns the lobby's requests into backend calls and brings the local party record into line when
 * the answers arrive. Creating and joining both fill `MatchDetails` and then hand the match to
 * `AssignPartyMatch`, which starts listening to its events. Later calls act on that shared match,
 * and leaving ends in `ForgetParty`. Most answers are wrapped with `Owner::App()`, or passed
 * straight to the match or gamer, so they don't depend on a screen. `Logged` and `Failing` add the
 * logging around callbacks.
 */
#include "backend/social/match_controller.h"

#include "backend/records/user_characters.h"
#include "backend/records/user_game_modes.h"
#include "backend/social/match_viewer.h"
#include "backend/social/party_events.h"
#include "backend/social/social_state.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "engine/core/dates.h"
#include "engine/core/log.h"
#include "services/cloud/cloud_match.h"
#include "services/cloud/gamer.h"

// The party's details are updated by callbacks that no screen owns, so that they stay true when
// the player leaves the screen before the answer.

namespace {

constexpr int kPartySize = 3;

using OnMatch = BackendSystem::MatchController::OnMatch;
using OnJoinFailed = Callback<const std::string&>;

// A reference to the shared slot, not a copy. Its target changes with each `AssignPartyMatch`, so
// a callback that needs the match it started with must capture a copy, as `LeaveMatch` and
// `PostMove` do.
const std::shared_ptr<CloudMatch>& PartyMatch() {
    return SocialState::Get().match;
}

// Wraps a success callback so that the answer is logged before it is passed on unchanged.
CloudAnswer Logged(std::string prefix, CloudAnswer onSuccess) {
    return [prefix = std::move(prefix), onSuccess = std::move(onSuccess)](const Bundle& answer) {
        Log::Info(prefix + answer.ToJson());
        onSuccess(answer);
    };
}

// Adapts a callback without parameters to the cloud's failure signature. The error's details go to
// the log only; `onFail` learns no more than that the call failed.
CloudFailure Failing(std::string what, std::function<void()> onFail) {
    return [what = std::move(what), onFail = std::move(onFail)](const CloudError& error) {
        Log::Error(what + ": " + error.WithInformation());
        onFail();
    };
}

// Makes the local player the sole member of a new party. The details are complete before
// `AssignPartyMatch` attaches the event handlers, since those handlers change the same details.
void EnterAsCreator(const std::shared_ptr<CloudMatch>& match) {
    const Character& character =
        BackendSystem::GetCharacter(BackendSystem::UserCharacters().selected);
    MatchDetails& details = BackendSystem::MatchDetails();
    details.matchPlayers = {{.profile_displayName = BackendSystem::DisplayName(),
                             .gamer_id = BackendSystem::GamerId(),
                             .characterKey = character.key,
                             .mmr = character.mmr,
                             .power = character.Level()}};
    details.matchId = match->Id();
    details.isFinished = false;
    details.creatorGamerId = BackendSystem::GamerId();
    AssignPartyMatch(match);
}

// Creates a match for `kPartySize` players and enters it. `onSuccess` runs last, so it finds the
// details filled and the match assigned. On failure the party state is untouched.
void CreateMatch(OnMatch onSuccess, Callback<> onFail) {
    const auto onCreated = [onSuccess =
                                std::move(onSuccess)](const std::shared_ptr<CloudMatch>& match) {
        Log::Info("Created match: " + match->Data().ToJson());
        EnterAsCreator(match);
        onSuccess(match);
    };
    BackendSystem::gamer()->CreateMatch(
        kPartySize, Dates::ToHttp(BackendSystem::DateAndTimeViewer::GetUtcNow()),
        Bundle::Of({{"gameMode", GameModeKeys::ORB_RUSH}}), onCreated,
        Failing("Could not create match", std::move(onFail)));
}

// Joins without asking whether the player is invited; `JoinMatchIfInvited` asks first. The local
// record changes only in the success answer, so a failed join leaves an earlier party as it was.
void JoinMatch(const std::string& matchId, OnMatch onSuccess, OnJoinFailed onFail) {
    Log::Info("JoinMatch(" + matchId);
    const auto onJoined = [onSuccess =
                               std::move(onSuccess)](const std::shared_ptr<CloudMatch>& match) {
        const Bundle& data = match->Data();
        // The party's mode replaces the player's own selection, so that a newcomer is set to the
        // mode the others already have.
        BackendSystem::UserGameModes().selected = data["globalState"]["gameMode"].AsString();
        Log::Info("Joined match: " + data.ToJson());
        // Filling comes before assigning, for the same reason as in `EnterAsCreator`: events must
        // find the new member list, not that of an earlier party.
        BackendSystem::MatchDetails().Fill(data);
        AssignPartyMatch(match);
        onSuccess(match);
    };
    BackendSystem::gamer()->JoinMatch(
        matchId, onJoined, [onFail = std::move(onFail)](const CloudError& error) {
            Log::Error("Could not join match: " + error.WithInformation());
            // Only the error code tells the two texts apart: `ServerError` is presented as a full
            // party, and every other code gets the general text.
            const bool isFull = error.code == CloudErrorCode::ServerError;
            onFail(isFull ? "Party is Full!" : "Failed to join Party!");
        });
}

// Shared path of `KickPlayer` and `CancelInvitation`, which differ only in the batch they name.
// The member is dropped locally once the backend has answered, so a failed call leaves the list
// alone.
void ModifyPlayer(const char* batchName, const std::string& playerID, BackendAnswer onSuccess,
                  BackendFailure onFailure) {
    // The id is captured by value, because the caller's string may be gone when the answer
    // arrives. `onSuccess` runs after the removal and sees the shorter list.
    const auto onAnswer = [playerID, onSuccess](const Bundle& answer) {
        SocialState::Get().RemoveFriendFromMatch(playerID);
        onSuccess(answer);
    };
    const Bundle parameters =
        Bundle::Of({{"matchID", BackendSystem::MatchDetails().matchId}, {"victimID", playerID}});
    BackendSystem::InvokeUserBatchWithParams(batchName, parameters, {Owner::App(), onAnswer},
                                             onFailure);
}

// Handles the answer to `ValidatePartyMembers`. If it lists "7" and "9" and "9" is the creator,
// "7" is kicked and then the local player leaves. An empty list does nothing.
void KickOfflineMembers(const Bundle& answer) {
    for (const Bundle& member : answer["offlineMembers"].AsList()) {
        if (BackendSystem::MatchViewer::IsPlayerMatchCreator(member.AsString())) {
            BackendSystem::MatchController::LeaveMatch();
        } else {
            BackendSystem::KickPlayer(member.AsString());
        }
    }
}

}  // namespace

void BackendSystem::KickPlayer(const std::string& playerID, BackendAnswer onSuccuess,
                               BackendFailure onFailure) {
    ModifyPlayer("Match_Kick", playerID, onSuccuess, onFailure);
}

void BackendSystem::CancelInvitation(const std::string& playerID, BackendAnswer onSuccuess,
                                     BackendFailure onFailure) {
    ModifyPlayer("Match_Invitation_Cancel", playerID, onSuccuess, onFailure);
}

// Has three outcomes. An existing match is handed over at once, within this call. A logged-in
// player without one gets a new match, and the callback runs when the backend answers. Otherwise
// `onSuccess` gets null at once, so callers must test the pointer. `onFail` can run only in the
// second case.
void BackendSystem::MatchController::GetMatch(OnMatch onSuccess, Callback<> onFail) {
    if (PartyMatch()) {
        onSuccess(PartyMatch());
    } else if (IsLoggedIn()) {
        CreateMatch(std::move(onSuccess), std::move(onFail));
    } else {
        Log::Info("Offline Mode: CreateMatch()");
        onSuccess(nullptr);
    }
}

// Works in two steps: a batch checks the invitation, and only a positive answer leads to
// `JoinMatch`. The player's text for `onFail` comes from the batch's message if not invited, from
// `JoinMatch` if joining fails, and is the fixed `failure` text if the check itself fails.
void BackendSystem::MatchController::JoinMatchIfInvited(const std::string& matchId,
                                                        OnMatch onSuccess, OnJoinFailed onFail) {
    // `onFail` is copied here, not moved, because the failure callback below still needs it.
    const auto onAnswer = [matchId, onSuccess = std::move(onSuccess),
                           onFail](const Bundle& answer) {
        Log::Info(answer.ToJson());
        if (answer["isInvited"].AsBool()) {
            JoinMatch(matchId, onSuccess, onFail);
        } else {
            onFail(answer["message"].AsString());
        }
    };
    const char* failure = "Join Match Failed";
    InvokeUserBatchWithParams(
        "CheckIsInvitedToMatch", Bundle::Of({{"matchID", matchId}}), {Owner::App(), onAnswer},
        {Owner::App(),
         Failing(failure, [failure, onFail = std::move(onFail)] { onFail(failure); })});
}

// The invited friend enters the local list only after the backend has accepted. Offline,
// `onSuccess` gets an empty answer and no member is added.
void BackendSystem::MatchController::InviteToMatch(const std::string& playerId,
                                                   BackendAnswer onSuccess, Callback<> onFail) {
    if (!PartyMatch()) {
        Log::Info("Offline Mode: InviteToMatch()");
        onSuccess({});
        return;
    }
    const auto onInvited = [playerId, onSuccess](const Bundle& answer) {
        // The answer can name a player whose invitation was cancelled. Removing comes before
        // adding: if it names `playerId` itself, the old entry goes and the new one stays, while
        // the reverse order would erase both.
        SocialState::Get().RemoveFriendFromMatch(answer["cancelled"].AsString());
        // `isInParty` keeps its default of false here; `MatchOnPlayerJoinEvent` sets it when the
        // friend joins.
        MatchDetails().matchPlayers.push_back(
            {.profile_displayName = GetFriendDisplayName(playerId), .gamer_id = playerId});
        onSuccess(answer);
    };
    InvokeUserBatchWithParams(
        "Match_Invite", Bundle::Of({{"matchID", MatchDetails().matchId}, {"inviteeID", playerId}}),
        {Owner::App(), Logged("Invited to Match: ", onInvited)},
        {Owner::App(), Failing("Invite To Match Failed", onFail)});
}

void BackendSystem::MatchController::DismissInvite(const std::string& matchId,
                                                   BackendAnswer onSuccess, Callback<> onFail) {
    if (IsLoggedIn()) {
        gamer()->DismissInvitation(matchId, Logged("Dismissed Invite: ", onSuccess),
                                   Failing("Could not dismiss invite", onFail));
    }
}

// The party stays in place while the request is under way and is cleared only by a successful
// answer. After a failure the player is still in it.
void BackendSystem::MatchController::LeaveMatch(BackendAnswer onSuccess, Callback<> onFail) {
    if (!PartyMatch()) {
        return;
    }
    // `left` remembers which match was being left, as another may have taken its place before the
    // answer. If the player left A and has joined B meanwhile, the party is B, not A, and is kept.
    // If the party is already null, the cleanup and the event still take place. The test follows
    // `onSuccess`, so it also sees changes made there.
    const auto onLeft = [left = PartyMatch(), onSuccess](const Bundle& answer) {
        Guard([&] { onSuccess(answer); });
        if (!PartyMatch() || PartyMatch() == left) {
            ForgetParty();
            OnClientLeaveMatch.Raise(answer);
        }
    };
    PartyMatch()->Leave(Logged("Left the match: ", onLeft), Failing("Leave Match Failed", onFail));
}

// Changes nothing in the local record. Clearing it is left to `LeaveMatch` or `ForgetParty`.
void BackendSystem::MatchController::FinishMatch(BackendAnswer onSuccess, Callback<> onFail) {
    if (PartyMatch()) {
        PartyMatch()->Finish(onSuccess, Failing("Finish Match Failed", onFail));
    }
}

void BackendSystem::MatchController::ListMatches(BackendAnswer onSuccess, Callback<> onFail) {
    if (IsLoggedIn()) {
        gamer()->ListMatches({.participating = true, .finished = true},
                             Logged("Listed matches: ", onSuccess),
                             Failing("List Match Failed", onFail));
    }
}

// `matchId` and `creatorGamerId` stay as they were, so code that asks whether a party is active
// must look at `isFinished` or the match, not at the id. Assigning null also detaches the old
// match's event handlers.
void BackendSystem::MatchController::ForgetParty() {
    MatchDetails().isFinished = true;
    MatchDetails().matchPlayers.clear();
    AssignPartyMatch(nullptr);
    // The members are gone, so no friend may stay marked as invited to this party.
    for (Friend& entry : GetFriends()) {
        entry.isInvited = false;
    }
}

void BackendSystem::MatchController::PostMove(const Bundle& move, const Bundle& globalState,
                                              BackendAnswer onSuccess, Callback<> onFail) {
    if (!PartyMatch()) {
        return;
    }
    // Holds its own copy of the match, so the log shows the match that was posted to even if the
    // party has changed since.
    const auto onPosted = [match = PartyMatch(), onSuccess](const Bundle& answer) {
        Log::Info("Move posted: " + answer.ToJson());
        Log::Info("Match: " + match->Data().ToJson());
        onSuccess(answer);
    };
    PartyMatch()->PostMove(move, globalState, onPosted, Failing("Could not post move", onFail));
}

// The local player's flag changes only when the backend has accepted the move, and before
// `onSuccess` runs, so the callback sees the new state.
void BackendSystem::MatchController::PostMove_ReadyPlayer(bool isReady, BackendAnswer onSuccess,
                                                          Callback<> onFail) {
    const auto onPosted = [isReady, onSuccess](const Bundle& answer) {
        MatchDetails().ReadyPlayer(isReady, GamerId());
        onSuccess(answer);
    };
    PostMove(Bundle::Of({{"type", MatchMoveType::kReadyPlayer}, {"isReady", isReady}}), {},
             {Owner::App(), onPosted}, onFail);
}

void BackendSystem::MatchController::PostMove_CharacterRefresh(const std::string& characterKey,
                                                               int mmr, int power,
                                                               BackendAnswer onSuccess,
                                                               Callback<> onFail) {
    // Copies all arguments, as the answer comes later. Here `onSuccess` runs before the local
    // entry is updated, so it still sees the previous character, mmr and power.
    const auto onPosted = [=](const Bundle& answer) {
        onSuccess(answer);
        MatchDetails().UpdatePlayer(GamerId(), characterKey, mmr, power);
    };
    const Bundle move = Bundle::Of({{"type", MatchMoveType::kCharacterRefresh},
                                    {"characterKey", characterKey},
                                    {"mmr", mmr},
                                    {"power", power}});
    PostMove(move, {}, {Owner::App(), onPosted}, onFail);
}

// The mode travels twice: the move carries `move.gameMode`, while the global state takes the
// current selection. `MatchOnMovePostedEvent` and `JoinMatch` read the global state, so the
// selection must be set before this call.
void BackendSystem::MatchController::PostMove_ChangeGameMode(const ChangeGameModeMatchMove& move,
                                                             BackendAnswer onSuccess,
                                                             Callback<> onFail) {
    PostMove(Bundle::Of({{"type", MatchMoveType::kChangeGameMode}, {"gameMode", move.gameMode}}),
             Bundle::Of({{"gameMode", UserGameModes().selected}}), onSuccess, onFail);
}

// A local change only: no move is posted to the other members.
void BackendSystem::MatchController::UnreadyAll() {
    for (MatchPlayer& member : MatchDetails().matchPlayers) {
        member.isReady = false;
    }
}

// Asks only about members who have joined, leaving out the local player and open invitations. With
// none left no request is sent. `KickOfflineMembers` acts on the answer.
void BackendSystem::MatchController::ValidatePartyMembers() {
    Bundle::List gamerIds;
    for (const MatchPlayer& member : MatchViewer::GetPartyMembers(true)) {
        gamerIds.emplace_back(member.gamer_id);
    }
    if (!gamerIds.empty()) {
        InvokeUserBatchWithParams("Match_Party_IsOnline", Bundle::Of({{"party_members", gamerIds}}),
                                  {Owner::App(), KickOfflineMembers});
    }
}
