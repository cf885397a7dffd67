#pragma once

#include "engine/core/color.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

class Node;

/// A number drawn between two bounds. Content writes `[least, most]`, or one number.
struct Spread {
    float least = 0;
    float most = 0;

    void Read(const Node& node);
};

/// One kind of particle within an effect: when it appears, how it moves and what it looks like.
struct Emitter {
    // clang-format off
    enum class Figure {
        Disc, Puff, Glow, Ring, Star, Burst, Sparkle, Streak, Square, Plus, Heart, Bolt, Drop, Leaf,
        Chevron,
    };
    // clang-format on
    enum class Facing {
        Camera,
        /// To the camera, with the figure's top pointing the way it flies.
        Motion,
        /// Lying flat, with the figure's top pointing forward.
        Ground,
    };
    enum class Direction { Sphere, Dome, Flat, Up, Down, Forward, Back };

    /// All at once at the start; then so many a second and so many for each unit travelled.
    int burst = 0;
    float rate = 0;
    float perUnit = 0;
    float delay = 0;
    Spread life{0.5F, 0.5F};

    /// Where they start: around `at`, within `area` (half extents), `radius` along their way.
    Vec3 at{0};
    Vec3 area{0};
    float radius = 0;
    Direction direction = Direction::Sphere;
    /// Degrees by which they stray from a single direction.
    float cone = 0;
    Spread speed;
    /// The rate at which speed decays, per second.
    float drag = 0;
    /// Negative to rise. Falling particles stop at the floor.
    float gravity = 0;
    /// Degrees a second around the effect's vertical axis.
    float orbit = 0;
    /// Moves with the effect's object instead of staying behind.
    bool follow = false;

    Figure figure = Figure::Disc;
    Facing facing = Facing::Camera;
    /// The width in units, and the share of it at birth and at death.
    Spread size{0.5F, 0.5F};
    float startScale = 1;
    float endScale = 0;
    /// Height over width.
    float stretch = 1;
    /// Degrees, and degrees a second.
    Spread angle;
    Spread spin;
    Color color;
    /// Whether the effect's `startColor` is multiplied in.
    bool tinted = true;
    /// Each particle takes a hue of its own: confetti.
    bool rainbow = false;
    /// The last share of its life, over which it fades away.
    float fade = 0;
    bool ink = false;
    /// Shows in front of the characters and walls nearby.
    bool onTop = false;

    FIELDS(burst, rate, perUnit, delay, life, at, area, radius, direction, cone, speed, drag,
           gravity, orbit, follow, figure, facing, size, startScale, endScale, stretch, angle, spin,
           color, tinted, rainbow, fade, ink, onTop)
};
