#pragma once

#include <string>

#include "foundation/objects/upward_link.h"

/// What the bonus match needs from above the match: the screen that counts its haul and pays it,
/// and the feature's cooldown. Their own files fill these in as the program starts; a program
/// without them cannot play the bonus match.
namespace GoldMadnessScreen {

struct Counters {
    void (*showGold)(const std::string& amount) = nullptr;
    void (*showDiamonds)(const std::string& amount) = nullptr;
    void (*showCoins)(const std::string& amount) = nullptr;
    /// Takes all touches from time-up until the end panel opens.
    void (*blockTouches)() = nullptr;
    /// Opens the end panel, which pays this many coins.
    void (*showEnd)(int coins) = nullptr;
};

/// Set by the screen's own file.
inline constinit UpwardLink<Counters> counters{"a bonus match in a program without its screen"};

struct CoolDown {
    /// The hours from one bonus match to the next.
    int (*hours)() = nullptr;
};

/// Set by the feature's own file.
inline constinit UpwardLink<CoolDown> coolDown{"a bonus match in a program without its cooldown"};

}  // namespace GoldMadnessScreen
