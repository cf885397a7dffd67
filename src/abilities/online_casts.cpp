/*
 * Passes casts on to the online client through one stored set of functions. Connect must come
 * first: until then, the other calls throw.
 */
#include "abilities/online_casts.h"

#include <stdexcept>

namespace OnlineCasts {
namespace {

constinit Link linkOfTheProgram;

const Link& Connected() {
    // A link that lacks either function counts as not connected.
    if (!linkOfTheProgram.participantOf || !linkOfTheProgram.sendAction) {
        throw std::logic_error("an online cast in a program without the online client");
    }
    return linkOfTheProgram;
}

}  // namespace

void Connect(Link link) {
    linkOfTheProgram = link;
}

Participant ParticipantOf(const PlayerHandler& character) {
    return Connected().participantOf(character);
}

void SendAction(int abilityType, Vec3 direction, Vec3 endPos, int netId) {
    Connected().sendAction(abilityType, direction, endPos, netId);
}

}  // namespace OnlineCasts
