#pragma once

#include "foundation/objects/scene_singleton.h"

class PlayerHandler;

/// The mode of three teams, each of which can hurt only one other.
class RPSManager : public SceneSingleton<RPSManager> {
public:
    /// Shows for a moment who beats whom.
    static void _ShowInstruction();
    /// Credits a knock-out to this character's team.
    static void _AddPlayerBounty(Ref<PlayerHandler> handler);
    /// The last change of score ended the match.
    static bool isKillingBlow();
};
