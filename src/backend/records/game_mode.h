#pragma once

#include <string>
#include <string_view>

#include "foundation/game_mode_keys.h"

enum class GameMode { NONE, ORB_RUSH, BATTLE_ROYALE, PAY_LOAD, RPS_MODE };

inline constexpr GameMode kPlayableModes[] = {GameMode::ORB_RUSH, GameMode::BATTLE_ROYALE,
                                              GameMode::PAY_LOAD, GameMode::RPS_MODE};

namespace GameModeKeys {

/// Empty for `NONE`.
std::string KeyOf(GameMode mode);
/// The mode with exactly this key, or `NONE`.
GameMode ModeOf(std::string_view key);

}  // namespace GameModeKeys
