#pragma once

#include "engine/core/object.h"
#include "foundation/objects/upward_link.h"

class PlayerHandler;

/// What a summon asks of the follower it brings: a bot, whose folder stands above the abilities
/// and connects this from its own file as the program starts.
namespace Followers {

struct Link {
    /// Sets the follower on its owner, and how near in units an enemy must come for it to turn on
    /// the enemy instead.
    void (*follow)(PlayerHandler& follower, Ref<PlayerHandler> owner,
                   float detectionRadius) = nullptr;
    /// How near in units the follower keeps to its owner.
    void (*keepNear)(PlayerHandler& follower, float distance) = nullptr;
};

inline constinit UpwardLink<Link> link{"a summoned follower in a program without the bots"};

}  // namespace Followers
