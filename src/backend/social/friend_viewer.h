#pragma once

#include "backend/backend_system.h"
#include "backend/social/friend.h"

class BackendSystem::FriendViewer {
public:
    /// Null for somebody who is not a friend. Good until the list is next refreshed.
    static Friend* GetFriend(std::string_view gamerId);
};
