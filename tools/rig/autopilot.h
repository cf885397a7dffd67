#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>

#include "engine/scene/component.h"

class Joystick;
class PlayerHandler;

/// Plays the local character with two fingers on the real sticks: walks to the nearest thing worth
/// having or hitting, or to the cart, and casts at an enemy in range. It never draws from the
/// game's dice.
class Autopilot {
public:
    enum class Style {
        /// Keeps out of the poison, picks enemies it can hurt and aims each cast.
        Practised,
        /// Plays as someone new to the game: late to see what goes on, walks toward candy and
        /// enemies but wobbles and now and then heads off the wrong way, taps an ability whenever
        /// somebody is near and sometimes at nobody, lets it aim itself, and never dodges.
        Novice,
    };

    /// The seed picks the novice's fumbles; the practised autopilot makes none.
    explicit Autopilot(Style style = Style::Practised, std::uint64_t seed = 1)
        : style(style), fumbles(static_cast<std::uint32_t>(seed)) {}

    /// Call once before each frame.
    void Update(const std::vector<Ref<PlayerHandler>>& characters);
    void LetGo();

private:
    /// A finger on a stick.
    class Finger {
    public:
        explicit Finger(int id) : id(id) {}
        bool IsDown() const { return centre.has_value(); }
        /// Presses the stick; from the next call on, holds it over towards a way on the ground.
        void Hold(const Joystick& stick, Vec3 way);
        void Lift();

    private:
        int id;
        std::optional<Vec2> centre;
        float radius = 0;
        Vec2 position{0};
    };

    void Think(const std::vector<Ref<PlayerHandler>>& characters);
    Vec3 ChooseGoal() const;
    void Walk();
    void Cast();
    void Tap();
    /// Where a newcomer's thumb really sends the character, given where it should go.
    Vec3 Fumble(Vec3 way);
    /// From 0 to 1.
    float Chance() { return static_cast<float>(fumbles()) / 4294967296.0F; }

    Style style;
    Ref<PlayerHandler> player;
    /// A character, or a crate in the way.
    Ref<Component> enemy;
    Ref<Joystick> moveStick;
    Finger leftThumb{1};
    Finger rightThumb{2};
    Vec3 way{0};
    int castingSlot = 0;
    int framesAiming = 0;
    int frame = 0;
    std::mt19937 fumbles;
    /// While above 0, the frames that the novice still walks the wrong way.
    int framesLost = 0;
    Vec3 lostWay{0};
};
