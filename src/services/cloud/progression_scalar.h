#pragma once

#include <cmath>

/// Stretches every experience, cost and reward threshold of the meta-game.
inline constexpr float kProgressionScalar = 1.3f;

/// A table value as the player meets it. The game and the backend must agree on every threshold
/// to the point, and the product rounds differently in double precision, so both come here.
inline int ScaleProgression(int value, float scalar = kProgressionScalar) {
    return static_cast<int>(std::floor(static_cast<float>(value) * scalar));
}
