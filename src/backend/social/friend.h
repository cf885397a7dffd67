#pragma once

#include <string>

#include "foundation/game_globals.h"

/// In the order in which the friends screen lists them.
enum class Friendship { None, ToRespond, Rejected, Accepted, Friends, Pending };

/// A friend, or the other player of a friend request.
struct Friend {
    std::string displayName;
    std::string gamerId;
    std::string avatar;
    /// Invited to the current party.
    bool isInvited = false;
    bool isOnline = false;
    /// A request that has changed since the friends screen last listed it.
    bool isDirty = false;
    UserStatus status = UserStatus::Menu;
    Friendship friendship = Friendship::None;
};
