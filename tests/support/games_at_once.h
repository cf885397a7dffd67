#pragma once

#include <functional>

/// Runs `play` in `games` processes of their own, forked from this one and released at the same
/// moment, as when several games are started together; each is given its number from 0. Returns
/// how many did not end well: `play` gave false, threw or crashed.
int PlayAtOnce(int games, const std::function<bool(int game)>& play);
