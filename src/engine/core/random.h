#pragma once

#include <cstdint>

#include "engine/core/math.h"

/// A small generator that gives the same draws on every platform.
class Dice {
public:
    explicit Dice(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// Excludes `end`; gives `first` when the range is empty.
    int Range(int first, int end);
    /// Includes both ends.
    float Range(float from, float to);
    float Value() { return Range(0.0F, 1.0F); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state;
};

/// The game's dice. What only a window shows (particles, sound variants) uses a `Dice` of its own,
/// so that a seed gives the same match drawn or not.
namespace Random {
void Seed(std::uint64_t seed);
/// A seed for a generator of one's own.
std::uint64_t Next();
int Range(int first, int end);
float Range(float from, float to);
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
}  // namespace Random
