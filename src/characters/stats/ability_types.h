#pragma once

/// The kinds of ability. The values travel in the realtime protocol and must not change.
enum class Ability {
    BLINK,
    DASH,
    HEAL_DASH,
    BULLET_DASH,
    LIGHTNING_DASH,
    PULL_SMACK,
    PUSH_DASH,
    BULLET_STORM,
    EPIC_DASH,
    SUPER_HEAL,
    LEAP,
    RIFT_WALK,
    TESLA_COIL,
    BOO_NORMAL,
    BOO_SPECIAL,
    FEAR,
    PULL_SMACK_HIT,
    ROCK_BASH,
    SHIELD_UP,
    SPRAY_DASH,
    POISON_SKIN,
    /// No cast is running. Also the kind of every ability that the server does not know.
    NONE,
    BABY_HOPS = NONE,
};

/// The slot that an ability fills, which also picks the caster's damage value.
enum class ATKType { NORMAL, SUPER };

/// The shape laid on the ground while an ability's stick is held.
enum class AbilityIndicatorType {
    NONE,
    /// A lane up to the first wall.
    SQUARE,
    CONE,
    /// A line to a circle, both as far as the stick is pushed.
    CIRCLE_LINE,
    LINE,
    CIRCLE,
    /// A lane, and a circle round the caster.
    LINE_CIRCLE,
    CIRCLE_ORIGIN,
    /// A lane, and a circle at the full range.
    CIRCLE_LINE_2,
};
