#pragma once

#include "engine/core/event.h"
#include "foundation/objects/upward_link.h"

class PlayerHandler;

/// What the match asks of a character's casts, which stand above it: the abilities' own file
/// connects the answers as the program starts.
namespace CharacterCasts {

struct Link {
    /// Whether a cast of the character's is under way; false for a character without casts.
    bool (*isCasting)(const PlayerHandler& character) = nullptr;
    /// Lets the character cast, or stops it from casting.
    void (*setEnabled)(const PlayerHandler& character, bool isEnabled) = nullptr;
    /// Scales the push of the character's dash, if it has one.
    void (*setDashForce)(const PlayerHandler& character, float modifier) = nullptr;
    /// Raised as the character starts a cast: a stun's decay starts over, and a fresh respawn's
    /// shield drops.
    Event<>& (*casts)(const PlayerHandler& character) = nullptr;
};

inline constinit UpwardLink<Link> link{"a character's casts in a program without abilities"};

}  // namespace CharacterCasts
