#pragma once

#include <memory>
#include <vector>

#include "backend/social/friend.h"
#include "backend/social/match_details.h"

class CloudMatch;

/// What the client knows of other players. Screens go through the viewers and controllers.
struct SocialState {
    /// Holds a placeholder of each kind of entry until the login has read the real lists.
    static SocialState& Get();

    std::vector<Friend> friends;
    /// Received, and not answered yet.
    std::vector<Friend> friendRequests;
    /// Sent, with their answers.
    std::vector<Friend> friendsPending;

    MatchDetails matchDetails;
    std::vector<MatchInvitation> matchInvitations;
    /// The backend match that serves as the party's lobby; null outside a party.
    std::shared_ptr<CloudMatch> match;

    /// Drops a member, and lets them be invited again.
    void RemoveFriendFromMatch(const std::string& gamerId);
};

/// The first entry of that player, or null.
Friend* FindFriend(std::vector<Friend>& list, std::string_view gamerId);
