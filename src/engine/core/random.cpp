/*
 * Draws repeatable pseudo-random numbers from one 64-bit state. The ranges and shapes are built on
 * `Next`, so the order of calls decides which numbers a caller gets. The functions in `Random`
 * share one `Dice`, without a lock.
 */
#include "engine/core/random.h"

std::uint64_t Dice::Next() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Dice::Range(int first, int end) {
    // Returns without a draw, so the sequence does not advance, and spares the `%` below a zero.
    if (end <= first) {
        return first;
    }
    // Widened first, as a range such as -2000000000 to 2000000000 has more values than an `int`
    // holds.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(Next() % count));
}

float Dice::Range(float from, float to) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    // Both 0 and `kSteps` can be drawn, so `t` reaches 0 and 1 exactly.
    const double t = static_cast<double>(Next() & kSteps) / kSteps;
    return static_cast<float>(from + (double{to} - from) * t);
}

Vec2 Dice::InsideUnitCircle() {
    while (true) {
        // Braces draw x before y; the order is part of what a seed gives.
        const Vec2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (Length(point) <= 1) {
            return point;
        }
    }
}

Vec3 Dice::InsideUnitSphere() {
    // Points in the cube's corners are drawn again, which keeps the spread even. About 52% pass,
    // so the number of draws varies.
    while (true) {
        const Vec3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (Length(point) <= 1) {
            return point;
        }
    }
}

namespace Random {
namespace {
Dice dice;
}  // namespace

void Seed(std::uint64_t seed) {
    dice = Dice(seed);
}
std::uint64_t Next() {
    return dice.Next();
}
int Range(int first, int end) {
    return dice.Range(first, end);
}
float Range(float from, float to) {
    return dice.Range(from, to);
}
float Value() {
    return dice.Value();
}
Vec2 InsideUnitCircle() {
    return dice.InsideUnitCircle();
}
Vec3 InsideUnitSphere() {
    return dice.InsideUnitSphere();
}

}  // namespace Random
