#pragma once

#include "backend/backend_system.h"
#include "backend/social/friend.h"

/// Friend requests. The backend owns both lists; every batch answers them as they now are.
class BackendSystem::FriendController {
public:
    /// Each refills its list from the whole player store, or from a batch's answer.
    static void LoadFriendRequests(const Bundle& source);
    static void LoadFriendsPending(const Bundle& source);

    /// Refused at once, with a text for the player, for oneself, for a friend and for somebody
    /// whose own request is waiting.
    static void SendRequest(const std::string& gamerId, BackendAnswer onComplete,
                            BackendFailure onError);
    /// The new friend is listed after the next `ListFriends`.
    static void AcceptRequest(const std::string& requester_id, BackendAnswer onComplete,
                              BackendFailure onError);
    static void DeclineRequest(const std::string& requester_id, BackendAnswer onComplete,
                               BackendFailure onError);
    /// Drops the sent requests whose answers the player has now seen.
    static void CleanPending(BackendAnswer onComplete = {}, BackendFailure onError = {});
};
