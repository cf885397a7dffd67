/*
 * Holds the one shared record of friends, invitations and the party that the viewers and
 * controllers work on, together with the lookups that keep friends and members consistent.
 */
#include "backend/social/social_state.h"

#include <algorithm>

#include "engine/core/log.h"

namespace {

Friend Placeholder(const char* name, const char* gamerId, Friendship friendship,
                   bool isOnline = false) {
    return {
        .displayName = name, .gamerId = gamerId, .isOnline = isOnline, .friendship = friendship};
}

}  // namespace

// The state is built at the first call and lives until the program ends, so each caller gets the
// same object and may keep the reference.
SocialState& SocialState::Get() {
    using enum Friendship;
    static SocialState state{
        .friends = {Placeholder("Foo", "1", Friends, true),
                    Placeholder("Foo_Offline", "2", Friends),
                    Placeholder("Foo_Accepted", "2", Friends)},
        .friendRequests = {Placeholder("Foo_Request", "3", ToRespond)},
        .friendsPending = {Placeholder("Foo_Pending", "5", Pending),
                           Placeholder("Foo_Accepted", "4", Accepted),
                           Placeholder("Foo_Rejected", "4", Rejected)},
    };
    return state;
}

// A friend's invited mark and the member entry are separate records of the same player, so both
// are changed here. An id found in neither list changes nothing, and a member who is no friend is
// still removed.
void SocialState::RemoveFriendFromMatch(const std::string& gamerId) {
    if (Friend* entry = FindFriend(friends, gamerId)) {
        entry->isInvited = false;
    }
    std::erase_if(matchDetails.matchPlayers, [&](const MatchPlayer& player) {
        Log::Info(player.gamer_id + " : " + gamerId);
        return player.gamer_id == gamerId;
    });
}

// The pointer leads into `list` and is valid only until that vector is changed or replaced.
Friend* FindFriend(std::vector<Friend>& list, std::string_view gamerId) {
    const auto found = std::ranges::find(list, gamerId, &Friend::gamerId);
    return found == list.end() ? nullptr : &*found;
}
