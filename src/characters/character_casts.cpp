/*
 * Forwards requests about a character's casts through one stored set of function pointers. Connect
 * has to store it first; until then the other functions throw std::logic_error.
 */
#include "characters/character_casts.h"

#include <stdexcept>

namespace CharacterCasts {
namespace {

constinit Link linkOfTheProgram;

const Link& Connected() {
    // Only this pointer is tested, so a link has to arrive with its others set too.
    if (!linkOfTheProgram.isCasting) {
        throw std::logic_error("a character's casts in a program without abilities");
    }
    return linkOfTheProgram;
}

}  // namespace

void Connect(Link link) {
    linkOfTheProgram = link;
}

bool IsCasting(const PlayerHandler& character) {
    return Connected().isCasting(character);
}

void SetEnabled(const PlayerHandler& character, bool isEnabled) {
    Connected().setEnabled(character, isEnabled);
}

void SetDashForce(const PlayerHandler& character, float modifier) {
    Connected().setDashForce(character, modifier);
}

}  // namespace CharacterCasts
