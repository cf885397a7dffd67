/*
 * Forwards each request to a function pointer in one program-wide table. Connect must fill that
 * table before the first send, because an entry that is still null throws std::logic_error instead
 * of being called.
 */
#include "foundation/match_server.h"

#include <stdexcept>

namespace MatchServer {
namespace {

// Constant initialization leaves the pointers null before any start-up code runs, so a Connect
// made during start-up is not overwritten.
constinit Link linkOfTheProgram;

template <class Request>
Request Connected(Request request) {
    if (!request) {
        throw std::logic_error(
            "a request to the match server in a program without the online client");
    }
    return request;
}

}  // namespace

void Connect(Link link) {
    linkOfTheProgram = link;
}

void SendGamerId(const std::string& gamerId) {
    Connected(linkOfTheProgram.sendGamerId)(gamerId);
}

void SendJoinParty(const std::string& matchId) {
    Connected(linkOfTheProgram.sendJoinParty)(matchId);
}

void SendMove(int tick, Vec3 velocity, int playerId) {
    Connected(linkOfTheProgram.sendMove)(tick, velocity, playerId);
}

}  // namespace MatchServer
