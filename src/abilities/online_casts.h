#pragma once

#include "engine/core/math.h"
#include "foundation/objects/upward_link.h"

class PlayerHandler;

/// What a cast needs of an online match: who casts it, as the server knows them, and the way to
/// the server. The online client stands above the abilities and answers from its own file, which
/// connects it as the program starts.
namespace OnlineCasts {

/// A caster as the server knows them.
struct Participant {
    /// The server's id within the match.
    int netId = -1;
    bool isLocalPlayer = false;
    bool isBot = false;
    /// The team as gameplay counts it, from 1.
    int clientTeam = 0;
};

struct Link {
    /// Only for a character of the online match.
    Participant (*participantOf)(const PlayerHandler& character) = nullptr;
    /// Sends the cast of an ability of this kind, at the match's current tick.
    void (*sendAction)(int abilityType, Vec3 direction, Vec3 endPos, int netId) = nullptr;
};

inline constinit UpwardLink<Link> link{"an online cast in a program without the online client"};

}  // namespace OnlineCasts
