#pragma once

#include <string>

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

/// The screen's own file sets these once.
void Connect(Counters counters);
/// The feature's own file sets this once: the hours from one bonus match to the next.
void ConnectCoolDown(int (*hours)());

const Counters& Shown();
int CoolDownInHours();

}  // namespace GoldMadnessScreen
