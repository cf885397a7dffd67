#pragma once

#include <cstdint>

/// Content writes a colour as `'#rrggbb'`, `'#rrggbbaa'`, `[r, g, b, a]`, or a name from
/// theme/colors.yaml with an optional opacity: `ink 0.5`.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb) {
        const auto channel = [rgb](int shift) { return float((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// `t` is clamped to 0..1.
Color Lerp(Color from, Color to, float t);
