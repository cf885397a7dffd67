#pragma once

/// The parameters that a character's animator is given.
namespace AnimationKeys {
inline constexpr const char* kIsMove = "IsMove";
inline constexpr const char* kIsStunned = "IsStunned";
inline constexpr const char* kIsKnockback = "IsKnockback";
inline constexpr const char* kStun = "Stun";
inline constexpr const char* kKnockback = "Knockback";
inline constexpr const char* kRespawn = "TriggerRespawn";
inline constexpr const char* kVictory = "Victory";
inline constexpr const char* kDefeat = "Defeat";
}  // namespace AnimationKeys
