/*
 * Turns game modes into their text keys and back. ModeOf searches with KeyOf, so a new mode needs
 * a case there and a place in kPlayableModes to be found.
 */
#include "backend/records/game_mode.h"

std::string GameModeKeys::KeyOf(GameMode mode) {
    switch (mode) {
        case GameMode::ORB_RUSH:
            return ORB_RUSH;
        case GameMode::BATTLE_ROYALE:
            return BATTLE_ROYALE;
        case GameMode::PAY_LOAD:
            return PAYLOAD;
        case GameMode::RPS_MODE:
            return RPS_MODE;
        default:
            return {};
    }
}

GameMode GameModeKeys::ModeOf(std::string_view key) {
    for (const GameMode mode : kPlayableModes) {
        if (KeyOf(mode) == key) {
            return mode;
        }
    }
    return GameMode::NONE;
}
