#pragma once

#include <array>
#include <optional>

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
        /// Plays as someone new to the game: walks toward candy and enemies, taps an ability
        /// whenever somebody is near and lets it aim itself, and never dodges anything.
        Novice,
    };

    explicit Autopilot(Style style = Style::Practised) : style(style) {}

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
};
