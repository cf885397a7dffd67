#pragma once

class PlayerHandler;

/// What the match asks of a character's casts, which stand above it: the abilities' own file
/// connects the answers as the program starts.
namespace CharacterCasts {

struct Link {
    bool (*isCasting)(const PlayerHandler& character) = nullptr;
    void (*setEnabled)(const PlayerHandler& character, bool isEnabled) = nullptr;
    void (*setDashForce)(const PlayerHandler& character, float modifier) = nullptr;
};

/// The abilities' file sets these once.
void Connect(Link link);

/// Whether a cast of the character's is under way; false for a character without casts.
bool IsCasting(const PlayerHandler& character);
/// Lets the character cast, or stops it from casting.
void SetEnabled(const PlayerHandler& character, bool isEnabled);
/// Scales the push of the character's dash, if it has one.
void SetDashForce(const PlayerHandler& character, float modifier);

}  // namespace CharacterCasts
