#pragma once

#include <string>

#include "engine/core/math.h"
#include "foundation/objects/upward_link.h"

/// The requests that the account and the characters send to the match server. The online client
/// stands above both and sends them from its own file, which connects it as the program starts.
namespace MatchServer {

struct Link {
    /// Tells the server the account's new gamer id.
    void (*sendGamerId)(const std::string& gamerId) = nullptr;
    /// Joins the party of this match, to which the player was invited.
    void (*sendJoinParty)(const std::string& matchId) = nullptr;
    /// A character's walk at this tick; `playerId` is the bot's id, or below 0 for the player.
    void (*sendMove)(int tick, Vec3 velocity, int playerId) = nullptr;
};

inline constinit UpwardLink<Link> link{
    "a request to the match server in a program without the online client"};

}  // namespace MatchServer
