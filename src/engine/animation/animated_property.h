#pragma once

#include <variant>

#include "engine/animation/animation_states.h"
#include "engine/core/color.h"
#include "engine/scene/entity.h"

/// A track's target as found on one animator's objects, with the value it had at rest.
class AnimatedProperty {
public:
    /// A child that is not there leaves this unbound, so that unlike models can share states.
    /// A child without the property throws.
    void Bind(Entity& root, const AnimationTarget& target);
    bool IsBound() const { return bool(owner); }
    /// Switching an object on or off can matter to the rules; the other properties are looks.
    bool IsSwitch() const { return kind == Kind::Active; }

    /// Remembers the present value as where a blend begins.
    void BeginBlend() { blendFrom = shown; }
    /// `weight` is how far the blend has come. Once a target without keys is back at rest it is
    /// left alone, and free for code to move.
    void Show(const AnimationTrack& track, float time, float weight);
    /// Whether showing the track would leave everything as it is, now and until it is shown
    /// another track or bound again.
    bool IsIdleWith(const AnimationTrack& track) const {
        return !owner || (isAtRest && track.keys.empty());
    }

private:
    enum class Kind { Position, Rotation, Scale, Offset, Turn, Stretch, Active, Field };

    bool BindPose(Entity& object, const std::string& property);
    bool BindField(Entity& object, const AnimationTarget& target);
    /// A flag's value at this time, looked up only once the time leaves the stretch between the
    /// keys where the last lookup found it.
    Vec4 FlagAt(const AnimationTrack& track, float time);
    void Write(Vec4 value);

    Kind kind = Kind::Field;
    /// The entity, or the component that holds `field`.
    Ref<Object> owner;
    std::variant<float*, int*, bool*, Vec2*, Vec3*, Vec4*, Color*> field;
    /// The authored position, angles or scale, from which the relative kinds depart.
    Vec3 base{0};
    Vec4 rest{0};
    Vec4 shown{0};
    Vec4 blendFrom{0};
    bool isAtRest = true;
    /// The last flag lookup: its track, its value, and from when until before when that holds.
    const AnimationTrack* flagTrack = nullptr;
    Vec4 flagValue{0};
    float flagFrom = 0;
    float flagUntil = 0;
};
