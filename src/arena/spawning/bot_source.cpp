/*
 * Keeps one program-wide set of bot functions, which Connect replaces whole and Linked returns,
 * throwing while brief is null.
 */
#include "arena/spawning/bot_source.h"

#include <stdexcept>

namespace BotSource {
namespace {

constinit Link linkOfTheProgram;

}  // namespace

void Connect(Link link) {
    linkOfTheProgram = link;
}

const Link& Linked() {
    if (!linkOfTheProgram.brief) {
        throw std::logic_error("a room filled with bots in a program without them");
    }
    return linkOfTheProgram;
}

}  // namespace BotSource
