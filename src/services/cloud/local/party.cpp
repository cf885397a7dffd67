/*
 * Serves the requests about parties: creating, joining, leaving, inviting, removing and listing.
 * Most functions build a Lobby from the argument "matchID", check the caller's rights and the
 * party's state, and only then change it. A row in `seats` stands for a joined player or an
 * invitation, and Lobby tells them apart as Players and Invited, while its Remove serves for both.
 * LeaveAllMatches runs before a player creates or joins a party, which keeps everybody in one at
 * most.
 */
#include "services/cloud/local/lobby.h"
#include "services/cloud/local/operations.h"
#include "services/storage/database.h"

namespace Server {
namespace {

constexpr const char* kPartyOver = "This party has ended!";
constexpr const char* kNotInvited = "This invitation is no longer valid!";
constexpr const char* kLeaderOnly = "Only the party leader can do this!";

Lobby NamedLobby(Call& call) {
    return {call, call.TextArgument("matchID")};
}

/// The named match, which must be running and have the caller in it.
Lobby OwnLobby(Call& call) {
    Lobby lobby = NamedLobby(call);
    // Membership is checked first, so somebody outside the party gets this answer even when the
    // party is over.
    Require(Contains(lobby.Players(), call.player.Id()), "You are not in this party!");
    Require(!lobby.IsFinished(), kPartyOver);
    return lobby;
}

void RequireRoom(const Lobby& lobby) {
    if (lobby.Room() <= 0) {
        Refuse(CloudErrorCode::ServerError, "Party is Full!");
    }
}

/// The matches that the caller has joined or is invited to, newest first.
std::vector<Lobby> LobbiesWithSeat(Call& call) {
    // The list is complete before it is returned, so callers can remove seats while they walk
    // through it without disturbing a running query.
    std::vector<Lobby> lobbies;
    Statement rows = call.database.Query(
        "SELECT match_id FROM seats WHERE account = ? ORDER BY rowid DESC", call.player.Id());
    while (rows.Step()) {
        lobbies.emplace_back(call, rows.Text(0));
    }
    return lobbies;
}

bool PassesFilter(const Call& call, const Lobby& lobby) {
    const auto isAsked = [&](const char* name) { return call.arguments[name].AsBool(); };
    const bool hasJoined = Contains(lobby.Players(), call.player.Id());
    // Each flag shuts out the other kind. With only "participating" set, a joined match passes
    // because "invited" is not set, and an invitation fails; with neither set, both kinds pass.
    // Finished and full matches appear only when asked for.
    return !isAsked(hasJoined ? "invited" : "participating") &&
           (!lobby.IsFinished() || isAsked("finished")) && (lobby.Room() > 0 || isAsked("full"));
}

/// An invitation holds a place, so when all are taken the oldest one gives way. Inviting somebody
/// again replaces their own.
std::string InvitationToCancel(const Lobby& lobby, const Account& invitee) {
    const std::vector<std::string> invited = lobby.Invited();
    if (Contains(invited, invitee.Id())) {
        return invitee.Id();
    }
    // With room for 2 and two invited, the first one is cancelled; with one invited, nobody is.
    // Callers must have checked that there is room: from 1 place upwards, reaching this count
    // means that the list is not empty and has a front.
    return std::ssize(invited) >= lobby.Room() ? invited.front() : "";
}

Bundle StateAnswer(const Lobby& lobby) {
    return Bundle::Of({{"state", lobby.State()}});
}

}  // namespace

void LeaveAllMatches(Call& call) {
    for (Lobby& lobby : LobbiesWithSeat(call)) {
        // Invitations are left alone; only matches that the player has joined are given up.
        if (Contains(lobby.Players(), call.player.Id())) {
            lobby.Remove(call.player.Id());
        }
    }
}

Bundle CreateMatch(Call& call) {
    const int maxPlayers = call.IntArgument("maxPlayers");
    RequireValid(maxPlayers > 0, "maxPlayers");
    LeaveAllMatches(call);
    return Lobby::Create(call, maxPlayers, call.arguments["description"].AsString(),
                         call.arguments["globalState"])
        .Details();
}

Bundle JoinMatch(Call& call) {
    Lobby lobby = NamedLobby(call);
    Require(!lobby.IsFinished(), kPartyOver);
    RequireRoom(lobby);
    Require(Contains(lobby.Invited(), call.player.Id()), kNotInvited);

    // The caller's invitation to this match survives this step, as only joined matches are left,
    // so Join still finds it.
    LeaveAllMatches(call);
    lobby.Join();
    return lobby.Details();
}

Bundle LeaveMatch(Call& call) {
    // Somebody who was kicked a moment ago has got what they asked for, so this never refuses.
    Lobby lobby = NamedLobby(call);
    lobby.Remove(call.player.Id());
    return Done();
}

Bundle FinishMatch(Call& call) {
    Lobby lobby = NamedLobby(call);
    // The match is not required to be running, so a leader who finishes it a second time is not
    // refused by this check.
    Require(lobby.IsCreator(call.player.Id()), kLeaderOnly);
    lobby.Finish();
    return StateAnswer(lobby);
}

Bundle PostMove(Call& call) {
    Lobby lobby = OwnLobby(call);
    const Bundle& globalState = call.arguments["globalState"];
    // Any member may post a move, but only the leader may send a new global state along. Without
    // one, the argument is no object and the check passes.
    Require(!globalState.IsObject() || lobby.IsCreator(call.player.Id()), kLeaderOnly);
    lobby.AddMove(call.ObjectArgument("move"), globalState);
    return StateAnswer(lobby);
}

Bundle ListMatches(Call& call) {
    int toSkip = call.IntArgument("offset");
    const int limit = call.IntArgument("limit");
    Bundle::List matches;
    for (const Lobby& lobby : LobbiesWithSeat(call)) {
        // Only matches that pass the filter count towards offset and limit. With offset 1, limit 2
        // and A, B, C, D passing, A is skipped, B and C are listed, and D meets the full list.
        if (!PassesFilter(call, lobby) || std::ssize(matches) >= limit) {
            continue;
        }
        if (toSkip > 0) {
            --toSkip;
        } else {
            matches.push_back(lobby.Details());
        }
    }
    return Bundle::Of({{"matches", matches}});
}

Bundle DismissInvitation(Call& call) {
    Lobby lobby = NamedLobby(call);
    // The game goes on to tell the inviter, who would drop even a player who has joined.
    Require(Contains(lobby.Invited(), call.player.Id()), kNotInvited);
    lobby.Remove(call.player.Id());
    return Done();
}

Bundle CheckIsInvited(Call& call) {
    const Lobby lobby = NamedLobby(call);
    // The invitation decides; whether the match is finished only picks the message. Not being
    // invited is an ordinary answer here, not a refusal.
    if (Contains(lobby.Invited(), call.player.Id())) {
        return Bundle::Of({{"isInvited", true}});
    }
    return Bundle::Of(
        {{"isInvited", false}, {"message", lobby.IsFinished() ? kPartyOver : kNotInvited}});
}

Bundle InviteToMatch(Call& call) {
    Lobby lobby = OwnLobby(call);
    const Account invitee = call.AccountArgument("inviteeID");
    Require(lobby.IsCreator(call.player.Id()), kLeaderOnly);
    Require(IsFriend(call, invitee), "Only friends can be invited!");
    Require(!Contains(lobby.Players(), invitee.Id()), "This player is already in the party!");
    RequireRoom(lobby);

    Bundle answer = Done();
    // The old invitation goes before the new one is made, so the number of invitations never
    // exceeds the room. The answer names whose was cancelled, which is the invitee's own id when
    // they are invited again.
    if (const std::string cancelled = InvitationToCancel(lobby, invitee); !cancelled.empty()) {
        lobby.Remove(cancelled);
        answer.Set("cancelled", cancelled);
    }
    lobby.Invite(invitee);
    return answer;
}

Bundle RemoveFromMatch(Call& call) {
    Lobby lobby = OwnLobby(call);
    const Account victim = call.AccountArgument("victimID");
    // Every member's game clears away those who have gone offline.
    Require(lobby.IsCreator(call.player.Id()) || !IsOnline(call, victim), kLeaderOnly);
    // This takes away an invitation as well as a member, which is why cancelling and kicking can
    // share this function.
    lobby.Remove(victim.Id());
    return Done();
}

Bundle FindOfflineMembers(Call& call) {
    // Starting from an empty list makes the answer hold a list even when everybody is online.
    Bundle offline = Bundle::EmptyList();
    for (const Bundle& gamerId : call.arguments["party_members"].AsList()) {
        if (!IsOnline(call, Account(call.database, gamerId.AsString()))) {
            offline.Add(gamerId);
        }
    }
    return Bundle::Of({{"offlineMembers", offline}});
}

}  // namespace Server
