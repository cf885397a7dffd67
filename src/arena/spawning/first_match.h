#pragma once

#include <string>
#include <string_view>

/// The hero of the player's first Orb Rush match, the one played at the highest level. It is not
/// always the hero that every account starts with, since another mode may come first.
class FirstMatch {
public:
    static constexpr const char* HERO_KEY = "FIRST_MATCH_HERO";

    /// Notes it on the device, for an account that played it before the account kept it.
    static void NoteHero(std::string_view key);
    /// As the account keeps it, else as this device noted it, else the hero that every account
    /// starts with.
    static std::string Hero();
};
