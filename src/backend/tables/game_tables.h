#pragma once

#include "backend/records/game_mode.h"
#include "engine/core/fields.h"

#include <string>
#include <vector>

/// What chests hold. The backend rolls them; the client only shows the odds.
struct GameGacha {
    /// For one draw.
    int coinDrawMin = 29;
    int coinDrawMax = 40;
    int cardDrawMin = 20;
    int cardDrawMax = 50;
    /// By chest tier.
    std::vector<int> drawCounts = {0, 1, 3, 10};
    /// By GameCharacters::Rarity: the chance that one draw gives such a character.
    std::vector<float> rarityChances = {0, 0, 0.07f, 0.007f, 0.002f};
    FIELDS(coinDrawMin, coinDrawMax, cardDrawMin, cardDrawMax, drawCounts, rarityChances)
};

struct GameGameModes {
    std::vector<std::string> modes = {GameModeKeys::ORB_RUSH, GameModeKeys::BATTLE_ROYALE,
                                      GameModeKeys::PAYLOAD, GameModeKeys::RPS_MODE};
    FIELDS(modes)
};

struct UpgradeValues {
    float cardBaseRequired = 0;
    float cardRequiredIncrement = 0;
    float cardRequiredPow = 0;
    float coinBaseRequired = 0;
    float coinRequiredIncrement = 0;
    float coinRequiredPow = 0;
    FIELDS(cardBaseRequired, cardRequiredIncrement, cardRequiredPow, coinBaseRequired,
           coinRequiredIncrement, coinRequiredPow)
};
