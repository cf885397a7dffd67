#pragma once

#include "engine/core/object.h"

class PlayerHandler;

namespace Followers {

/// What a summon asks of the follower that it brings: a bot, whose folder stands above the
/// abilities. A summon's template must be one, which the content check holds it to.
class Follower {
public:
    virtual ~Follower() = default;

    /// The follower as a character.
    virtual PlayerHandler& Character() = 0;
    /// Sets the follower on its owner, and how near in units an enemy must come for it to turn on
    /// the enemy instead.
    virtual void Follow(Ref<PlayerHandler> owner, float detectionRadius) = 0;
    /// How near in units the follower keeps to its owner.
    virtual void KeepNear(float distance) = 0;
};

}  // namespace Followers
