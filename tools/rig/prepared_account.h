#pragma once

#include <string>

class Rig;

/// An account to begin with, in place of a first launch. It has accepted the terms and has every
/// mode unlocked.
struct Account {
    /// Owned and selected.
    std::string character = "Tumbo";
    std::string mode = "Orb Rush";
    /// Played with that character, which decides how hard the bots are.
    int games = 8;
    /// Far along: with most of the roster, currency to spend and rewards to claim.
    bool isVeteran = false;
};

/// Stores the account, for the game's own start-up to log in to. Call it before any other step.
void PrepareAccount(Rig& rig, const Account& account = {});
