#pragma once

#include <string>

#include "engine/core/object.h"

class IncrementTable;
struct Character;

/// Where a character stands on the way to its next level, given the player's coins.
struct UpgradeStatus {
    static UpgradeStatus Of(const Character& character, Ref<IncrementTable> expToLevelTable,
                            Ref<IncrementTable> costToLevelTable);

    /// Above 1 once more than enough power balls have been gathered.
    float expRatio = 0;
    /// "70 / 195", or "MAX".
    std::string expFraction;
    /// In coins.
    int upgradeCost = 0;
    bool isMaxed = false;
    bool isEnoughCoin = false;

    bool isExpFull() const { return expRatio >= 1; }
    bool isCanUpgrade() const { return !isMaxed && isExpFull() && isEnoughCoin; }
    float BarFill() const { return isMaxed || isExpFull() ? 1 : expRatio; }
};
