/*
 * Keeps the friends list in `SocialState` and builds from it, together with both request lists,
 * the single list that a screen can show. `ListFriends` replaces the friends with the backend's
 * answer, and `ForgetFriend` removes one after the backend has agreed. The getters read the shared
 * list directly, whereas `GetFriendsAll` returns a merged and sorted copy. Without a login neither
 * action reaches the backend, and both still report completion.
 */
#include <algorithm>

#include "backend/social/friend_viewer.h"
#include "backend/social/social_state.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "services/cloud/gamer.h"

namespace {

void RefillFriends(const Bundle& answer) {
    std::vector<Friend>& friends = SocialState::Get().friends;
    // The old entries move out whole, so `known` below points into `before` and stays good while
    // `friends` grows.
    std::vector<Friend> before = std::exchange(friends, {});
    const std::string ownId = BackendSystem::GamerId();
    for (const Bundle& listed : answer["friends"].AsList()) {
        const std::string gamerId = listed["gamer_id"].AsString();
        if (gamerId.empty() || gamerId == ownId) {
            continue;
        }
        // Starting from the old entry keeps the party's invitation mark.
        const Friend* known = FindFriend(before, gamerId);
        Friend& entry = friends.emplace_back(known ? *known : Friend{});
        entry.gamerId = gamerId;
        entry.displayName = listed["profile"]["displayName"].AsString();
        entry.avatar = listed["profile"]["avatar"].AsString();
        entry.isOnline = listed["isOnline"].AsBool();
        // A status text that names no `UserStatus` counts as being in the menu.
        entry.status =
            ParseEnum<UserStatus>(listed["status"].AsString()).value_or(UserStatus::Menu);
        entry.friendship = Friendship::Friends;
    }
}

void Erase(std::vector<Friend>& list, const std::string& gamerId) {
    std::erase_if(list, [&](const Friend& entry) { return entry.gamerId == gamerId; });
}

}  // namespace

Friend* BackendSystem::FriendViewer::GetFriend(std::string_view gamerId) {
    return FindFriend(GetFriends(), gamerId);
}

// This is the live list, not a copy: what a caller changes here changes for everyone.
std::vector<Friend>& BackendSystem::GetFriends() {
    return SocialState::Get().friends;
}

// Clears the dirty marks in both shared request lists, so they must be looked at before this call.
std::vector<Friend> BackendSystem::GetFriendsAll() {
    SocialState& social = SocialState::Get();
    std::vector<Friend> all = social.friends;
    // A new friend shows as an accepted request until the player has seen that.
    for (Friend& sent : social.friendsPending) {
        sent.isDirty = false;
        // The sent request takes the friend's place, so that nobody is listed both as a friend and
        // as a sent request.
        Erase(all, sent.gamerId);
        all.push_back(sent);
    }
    for (Friend& received : social.friendRequests) {
        received.isDirty = false;
        if (!FindFriend(social.friends, received.gamerId)) {
            all.push_back(received);
        }
    }
    // Sorts by the order of `Friendship` and keeps the order within a group. Friends A and B, with
    // B's request still "Accepted", and a request from C come out as C, B, A.
    std::ranges::stable_sort(all, {}, &Friend::friendship);
    return all;
}

// Looks among friends only; somebody known just from a request gets the fallback too.
std::string BackendSystem::GetFriendDisplayName(std::string_view gamerId) {
    const Friend* entry = FriendViewer::GetFriend(gamerId);
    return entry ? entry->displayName : "Foo";
}

void BackendSystem::ListFriends(Callback<> onComplete, Callback<> onError) {
    if (!IsLoggedIn()) {
        onComplete();
        return;
    }
    const auto onAnswer = [onComplete](const Bundle& answer) {
        RefillFriends(answer);
        onComplete();
    };
    gamer()->RunBatch("GetFriends", {}, onAnswer, [onError](const CloudError& error) {
        Log::Error("Could not list friends: " + error.WithInformation());
        onError();
    });
}

// Takes the player out of the friends list only. An entry in either request list stays, and
// `GetFriendsAll` goes on showing it.
void BackendSystem::ForgetFriend(const std::string& friend_gamer_id, Callback<> onComplete,
                                 Callback<> onError) {
    const auto forget = [friend_gamer_id, onComplete] {
        Erase(GetFriends(), friend_gamer_id);
        onComplete();
    };
    if (!IsLoggedIn()) {
        forget();
        return;
    }
    const auto onAnswer = [forget](const Bundle& answer) {
        Log::Info("Relationship modified: " + answer.ToJson());
        forget();
    };
    // The friend stays listed, and the reason is only in the log, as `onError` carries none.
    const auto onFailure = [onError](const CloudError& error) {
        Log::Error("Could not modify relationship: " + error.WithInformation());
        onError();
    };
    gamer()->ChangeRelationship(friend_gamer_id, Relationship::Forget, onAnswer, onFailure);
}
