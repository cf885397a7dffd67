#pragma once

/// The keys of the game modes, as the catalogue and the player's records spell them.
namespace GameModeKeys {

inline constexpr const char* ORB_RUSH = "Orb Rush";
inline constexpr const char* BATTLE_ROYALE = "Battle Royale";
inline constexpr const char* PAYLOAD = "Payload";
inline constexpr const char* RPS_MODE = "RPS Mode";

}  // namespace GameModeKeys
