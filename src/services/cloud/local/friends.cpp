/*
 * Keeps friendships, friend requests and presence. A request is stored twice, in the sender's sent
 * list and in the receiver's received list, and the sent list is the one that the checks read.
 * Sending writes both lists as pending; answering removes the received entry, marks the sent one
 * with the answer and, on acceptance, adds the friendship. A friendship is two rows, one for each
 * direction, so that a lookup needs to ask for only one of them.
 */
#include "services/cloud/local/operations.h"
#include "services/cloud/local/records.h"
#include "services/storage/database.h"

namespace Server {
namespace {

constexpr const char* kPending = "Pending";

struct RequestList {
    struct Entry {
        std::string gamer_id;
        std::string displayName;
        std::string avatar;
        std::string friendship;
        FIELDS(gamer_id, displayName, avatar, friendship)
    };

    std::vector<Entry> entries;
    FIELDS(entries)

    void Remove(const std::string& gamerId) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.gamer_id == gamerId; });
    }

    // An older entry for the same gamer is replaced and the new one goes to the end, so one gamer
    // never has two. Name and avatar are taken from the profile as it is now and do not follow
    // later changes.
    void Put(const Account& account, const std::string& friendship) {
        Remove(account.Id());
        const Bundle profile = account.Profile();
        entries.push_back({account.Id(), profile["displayName"].AsString(),
                           profile["avatar"].AsString(), friendship});
    }

    // Answered entries do not count, so a rejected request can stay in the list and still be sent
    // again.
    bool IsPending(const std::string& gamerId) const {
        return std::ranges::any_of(entries, [&](const Entry& entry) {
            return entry.gamer_id == gamerId && entry.friendship == kPending;
        });
    }
};

// Requests that wait for this player. An entry leaves the list when it is answered, whatever the
// answer is.
struct ReceivedRequests : RequestList {
    static constexpr const char* kKey = "USER_FRIEND_REQUESTS";
};

// Requests that this player made. Answered ones stay, marked Accepted or Rejected, until they are
// cleaned up or the request is made anew.
struct SentRequests : RequestList {
    static constexpr const char* kKey = "USER_FRIENDS_PENDING";
};

/// The game reads the other player's id from "requester_gamer_id" in answers to requests too.
void NotifyOfPlayer(const Call& call, const Account& recipient, std::string_view type) {
    recipient.Notify(Bundle::Of({{"type", type}, {"requester_gamer_id", call.player.Id()}}));
}

Bundle AnswerFriendRequest(Call& call, bool isAccepted) {
    const Account requester = call.AccountArgument("requester_id");
    // The requester's list decides, since a player can write to their own.
    auto sent = Load<SentRequests>(requester);
    Require(sent.IsPending(call.player.Id()), "There is no such friend request");

    auto received = Load<ReceivedRequests>(call.player);
    received.Remove(requester.Id());
    Store(call.player, received);
    sent.Put(call.player, isAccepted ? "Accepted" : "Rejected");
    Store(requester, sent);
    if (isAccepted) {
        // Both directions are written at once, because IsFriend and GetFriends look only at rows
        // where the asking player is the account. REPLACE lets a pair that is already there pass
        // without an error.
        call.database.Run("REPLACE INTO friends VALUES (?1, ?2), (?2, ?1)", call.player.Id(),
                          requester.Id());
    }
    NotifyOfPlayer(call, requester, isAccepted ? "friend accepted" : "friend declined");
    return ReadFriendLists(call);
}

}  // namespace

bool IsOnline(const Call& call, const Account& account) {
    const std::chrono::seconds patience(call.data.rules.offlineAfterSeconds);
    // The limit itself still counts as online: with a patience of 60 seconds, a player seen 60
    // seconds ago is online and one seen 61 seconds ago is not.
    return account.LastSeen() >= call.now - patience;
}

bool IsFriend(const Call& call, const Account& other) {
    return call.database
        .Query("SELECT 1 FROM friends WHERE account = ? AND friend = ?", call.player.Id(),
               other.Id())
        .Step();
}

Bundle Ping(Call& call) {
    call.player.SetPresence(call.TextArgument("status"), call.now);
    return Done();
}

Bundle GetFriends(Call& call) {
    Bundle friends = Bundle::EmptyList();
    Statement rows = call.database.Query(
        "SELECT friend FROM friends WHERE account = ? ORDER BY rowid", call.player.Id());
    while (rows.Step()) {
        const Account other(call.database, rows.Text(0));
        friends.Add(
            other.Card().Set("isOnline", IsOnline(call, other)).Set("status", other.Status()));
    }
    return Bundle::Of({{"friends", friends}});
}

// Reads both lists from storage again, so a caller has to store its changes first for them to show
// in the answer.
Bundle ReadFriendLists(Call& call) {
    return Bundle::Of({{ReceivedRequests::kKey, ToBundle(Load<ReceivedRequests>(call.player))},
                       {SentRequests::kKey, ToBundle(Load<SentRequests>(call.player))}});
}

Bundle SendFriendRequest(Call& call) {
    const Account target = call.AccountArgument("targetID");
    auto sent = Load<SentRequests>(call.player);
    Require(target.Id() != call.player.Id(), "Cannot add self!");
    Require(!IsFriend(call, target), "This player is already your friend!");
    Require(!sent.IsPending(target.Id()), "You have already sent this player a request!");
    // A request in the other direction has to be answered instead, or the same two players would
    // have two open requests at once.
    Require(!Load<SentRequests>(target).IsPending(call.player.Id()),
            "This player is waiting for your answer!");

    sent.Put(target, kPending);
    Store(call.player, sent);
    auto received = Load<ReceivedRequests>(target);
    received.Put(call.player, kPending);
    Store(target, received);
    NotifyOfPlayer(call, target, "friend request");
    return ReadFriendLists(call);
}

Bundle AcceptFriendRequest(Call& call) {
    return AnswerFriendRequest(call, true);
}

Bundle DeclineFriendRequest(Call& call) {
    return AnswerFriendRequest(call, false);
}

Bundle CleanUpPendingFriends(Call& call) {
    auto sent = Load<SentRequests>(call.player);
    for (const Bundle& gamerId : call.arguments["toClean"].AsList()) {
        // An open request stays, or the other player could never answer it.
        if (!sent.IsPending(gamerId.AsString())) {
            sent.Remove(gamerId.AsString());
        }
    }
    Store(call.player, sent);
    return ReadFriendLists(call);
}

Bundle ChangeRelationship(Call& call) {
    RequireValid(call.arguments["status"] == "Forget", "status");
    // Removes both directions, so neither player keeps the other. Where there was no friendship,
    // nothing is deleted and the call still succeeds.
    call.database.Run("DELETE FROM friends WHERE (account, friend) IN (VALUES (?1, ?2), (?2, ?1))",
                      call.player.Id(), call.AccountArgument("gamer_id").Id());
    return Done();
}

Bundle SendEvent(Call& call) {
    const Bundle message = Bundle::Of(
        {{"type", "user"}, {"from", call.player.Id()}, {"event", call.arguments["event"]}});
    call.AccountArgument("gamer_id").Notify(message);
    return Done();
}

}  // namespace Server
