#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

/// What a match can hold. It bounds whatever a server's messages make, count or name, so that a
/// faulty or hostile server can neither bloat the game nor push a number past what it can hold.
namespace WireLimits {

/// Participants have the ids 0 to 9, and their teams are numbered within the same range.
inline constexpr int PARTICIPANTS = 10;
inline constexpr int TEAMS = 10;

/// At once on the ground or in the air: several times what the busiest map lays out.
inline constexpr std::size_t CANDIES = 256;
inline constexpr std::size_t POWER_PACKS = 64;
inline constexpr std::size_t PROJECTILES = 128;

/// A character's events in one state of the match; a tick brings a handful.
inline constexpr int EVENTS_PER_STATE = 32;
inline constexpr int CARRIED_CANDIES = static_cast<int>(CANDIES);

/// One hit or heal: more than the health of any character.
inline constexpr float AMOUNT = 10'000;
inline constexpr float HEALTH = 1e6F;
/// An arrival, a flight or a knock-back lasts no longer than this many seconds.
inline constexpr float SECONDS = 60;
/// Ticks of 0.06 s: far beyond any match, and far from overflowing as they count on.
inline constexpr int TICKS = 1 << 24;
inline constexpr int SCORE = 1'000'000;

inline int Clamped(int value, int lowest, int highest) {
    return std::clamp(value, lowest, highest);
}

/// What is not a number at all counts as the lowest.
inline float Bounded(float value, float lowest, float highest) {
    return std::isnan(value) ? lowest : std::clamp(value, lowest, highest);
}

}  // namespace WireLimits
