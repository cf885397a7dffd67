#pragma once

#include <string>
#include <string_view>

/// The hero of the player's first Orb Rush match, the one played at the highest level. It is not
/// always the hero that every account starts with, since another mode may come first.
class FirstMatch {
public:
    static constexpr const char* HERO_KEY = "FIRST_MATCH_HERO";

    static void NoteHero(std::string_view key);
    /// The hero that every account starts with where this device has noted none.
    static std::string Hero();
};
