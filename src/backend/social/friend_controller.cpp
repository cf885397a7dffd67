/*
 * Keeps the lists of received and sent friend requests in step with the backend. Each action runs
 * a named batch, and the batch's answer refills the affected list in `SocialState` before the
 * caller hears of it. No list is edited locally, so a failed batch leaves them as they were.
 * Actions of this player come in through the controller's methods, while messages about other
 * players' requests and replies come in through the three `BackendSystem` functions at the end.
 */
#include "backend/social/friend_controller.h"

#include "backend/social/social_state.h"
#include "engine/core/log.h"

namespace {

// An entry without a text counts as unanswered. An unknown text gives `None`, which `IsToCleanUp`
// treats like an answered request.
Friendship GetFriendship(const std::string& text) {
    if (text.empty() || text == "Pending") {
        return Friendship::Pending;
    }
    if (text == "Accepted") {
        return Friendship::Accepted;
    }
    return text == "Rejected" ? Friendship::Rejected : Friendship::None;
}

/// With `None` for `friendship`, each entry tells its own.
void LoadFriendList(const Bundle& stored, std::vector<Friend>& list, Friendship friendship) {
    // The answer holds the whole list, not a change to it, so the old entries go first. Pointers
    // into the list are no longer good after this.
    list.clear();
    for (const Bundle& entry : stored["entries"].AsList()) {
        // Every entry comes in dirty, even one that has not changed, until `GetFriendsAll` clears
        // the mark. Invitation, online state and status are not read here and keep their defaults.
        list.push_back({
            .displayName = entry["displayName"].AsString(),
            .gamerId = entry["gamer_id"].AsString(),
            .avatar = entry["avatar"].AsString(),
            .isDirty = true,
            .friendship = friendship != Friendship::None
                              ? friendship
                              : GetFriendship(entry["friendship"].AsString()),
        });
    }
}

/// Why no request may be sent to this player; empty when one may.
std::string ObjectionToRequest(const std::string& gamerId) {
    // Judges by the lists as last loaded, without asking the backend. A request already sent to
    // the same player is no objection.
    SocialState& social = SocialState::Get();
    if (gamerId == BackendSystem::GamerId()) {
        return "Cannot add self!";
    }
    if (const Friend* entry = FindFriend(social.friends, gamerId)) {
        return entry->displayName + " is already your friend!";
    }
    if (const Friend* entry = FindFriend(social.friendRequests, gamerId)) {
        return entry->displayName + " is waiting for your respond!\n Click Refresh to see!";
    }
    return {};
}

// True for an answered request, and for an unanswered one to somebody who is a friend by now. An
// "Accepted" entry goes; a "Pending" one stays unless its id is in the friends list.
bool IsToCleanUp(const Friend& entry) {
    return entry.friendship != Friendship::Pending ||
           FindFriend(SocialState::Get().friends, entry.gamerId);
}

/// The list is reloaded whether or not the caller is still there to hear of it.
void RunAndReload(const char* batchName, const Bundle& parameters, void (*reload)(const Bundle&),
                  BackendAnswer onComplete = {}, BackendFailure onError = {}) {
    // The list is refilled first, so that `onComplete` already finds the new entries in
    // `SocialState`.
    const auto onAnswer = [reload, onComplete](const Bundle& answer) {
        reload(answer);
        onComplete(answer);
    };
    BackendSystem::InvokeUserBatchWithParams(batchName, parameters, {Owner::App(), onAnswer},
                                             onError);
}

// Passes on only the requester's id, whatever else the message carries.
Bundle RequesterOf(const Bundle& message) {
    return Bundle::Of({{"requester_gamer_id", message["requester_gamer_id"].AsString()}});
}

// The texts given here are two that `GetFriendship` can read back. No callbacks are passed, so the
// caller does not learn how the batch ended.
void ResolvePending(const Bundle& message, const char* friendship) {
    RunAndReload("Friends_Pending_Resolve", RequesterOf(message).Set("friendship", friendship),
                 BackendSystem::FriendController::LoadFriendsPending);
}

}  // namespace

// Whatever the entries say of themselves, a received request is one to respond to.
void BackendSystem::FriendController::LoadFriendRequests(const Bundle& source) {
    LoadFriendList(source["USER_FRIEND_REQUESTS"], SocialState::Get().friendRequests,
                   Friendship::ToRespond);
}

void BackendSystem::FriendController::LoadFriendsPending(const Bundle& source) {
    LoadFriendList(source["USER_FRIENDS_PENDING"], SocialState::Get().friendsPending,
                   Friendship::None);
}

void BackendSystem::FriendController::SendRequest(const std::string& gamerId,
                                                  BackendAnswer onComplete,
                                                  BackendFailure onError) {
    // An objection reaches `onError` before this returns, and no batch is run.
    if (const std::string objection = ObjectionToRequest(gamerId); !objection.empty()) {
        onError({CloudErrorCode::LogicError, objection});
        return;
    }
    RunAndReload("Friends_Request_Send", Bundle::Of({{"targetID", gamerId}}), LoadFriendsPending,
                 onComplete, onError);
}

// Only the received requests are reloaded; the friends list is left alone. The batch expects the
// id as "requester_id", unlike the batches started by a message, which take "requester_gamer_id".
void BackendSystem::FriendController::AcceptRequest(const std::string& requester_id,
                                                    BackendAnswer onComplete,
                                                    BackendFailure onError) {
    Log::Info("AcceptRequest");
    RunAndReload("Friends_Request_Accept", Bundle::Of({{"requester_id", requester_id}}),
                 LoadFriendRequests, onComplete, onError);
}

void BackendSystem::FriendController::DeclineRequest(const std::string& requester_id,
                                                     BackendAnswer onComplete,
                                                     BackendFailure onError) {
    Log::Info("DeclineRequest");
    RunAndReload("Friends_Request_Decline", Bundle::Of({{"requester_id", requester_id}}),
                 LoadFriendRequests, onComplete, onError);
}

void BackendSystem::FriendController::CleanPending(BackendAnswer onComplete,
                                                   BackendFailure onError) {
    // Collects ids only; the entries leave the list when the answer refills it. With B "Accepted"
    // and C "Pending" and not a friend, just B is sent. The batch runs even when nothing was
    // collected, which still reloads both lists.
    Bundle toClean = Bundle::EmptyList();
    for (const Friend& entry : SocialState::Get().friendsPending) {
        if (IsToCleanUp(entry)) {
            toClean.Add(entry.gamerId);
        }
    }
    // Must capture nothing, since `RunAndReload` takes a plain function pointer. The answer has to
    // carry both lists, as each is cleared before it is refilled.
    const auto reloadBoth = [](const Bundle& answer) {
        LoadFriendsPending(answer);
        LoadFriendRequests(answer);
    };
    RunAndReload("Friends_Pending_CleanUp", Bundle::Of({{"toClean", toClean}}), reloadBoth,
                 onComplete, onError);
}

// Another player's request has arrived, so the received list is the one to reload;
// `FriendAccepted` and `FriendDeclined` concern requests this player sent and reload the other.
void BackendSystem::RegisterFriendRequest(const Bundle& message) {
    RunAndReload("Friends_Request_Register", RequesterOf(message),
                 FriendController::LoadFriendRequests);
}

void BackendSystem::FriendAccepted(const Bundle& message) {
    ResolvePending(message, "Accepted");
}

void BackendSystem::FriendDeclined(const Bundle& message) {
    ResolvePending(message, "Rejected");
}
