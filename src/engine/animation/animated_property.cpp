/*
 * Connects an animation track's target to a live object and writes values to it. Binding resolves
 * the target to a pose property of the entity or to a field of one of its components, and keeps
 * the value found there as rest, so it has to happen before anything animates that value. Showing
 * then takes a value from the track or from rest, blends it and writes it back. In between,
 * everything travels as a Vec4, so that one path serves numbers, flags, vectors and colors.
 */
#include "engine/animation/animated_property.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/content/field_types.h"
#include "engine/core/format.h"
#include "engine/scene/component.h"

namespace {

// An int or bool field comes here too, by conversion, so true is 1 in each of the four parts.
Vec4 ToVec4(float value) {
    return Vec4(value);
}
Vec4 ToVec4(Vec2 value) {
    return {value, 0, 0};
}
Vec4 ToVec4(Vec3 value) {
    return {value, 0};
}
Vec4 ToVec4(Vec4 value) {
    return value;
}
Vec4 ToVec4(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T FromVec4(Vec4 value) {
    if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else if constexpr (std::is_same_v<T, int>) {
        // A blend passes through fractions: 2.6 is written as 3, where a plain cast would give 2.
        return RoundToInt(value.x);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<T>(value.x);
    } else {
        return T(value);
    }
}

/// Points `pointer` at the field, if that is of one of its types.
template <class... Types>
bool PointAt(const Field& field, std::variant<Types*...>& pointer) {
    return ((field.As<Types>() != nullptr && (pointer = field.As<Types>(), true)) || ...);
}

/// From -180 to 180, so that a blend away from a slight tilt takes the short way.
Vec3 SignedAngles(Quat rotation) {
    // An angle of 350 gives 530, then 170 after the modulo, and ends as -10.
    return glm::mod(ToEuler(rotation) + 180.0F, 360.0F) - 180.0F;
}

}  // namespace

void AnimatedProperty::Bind(Entity& root, const AnimationTarget& target) {
    const Ref<Entity> object = target.child.empty() ? &root : root.Find(target.child);
    if (!object) {
        return;
    }
    // A name without a component is tried as a pose property first, so a component's own field
    // called `scale` is reached only by naming the component.
    const bool isPose = target.component.empty() && BindPose(*object, target.property);
    if (!isPose && !BindField(*object, target)) {
        throw std::runtime_error(
            Format("{0} has no '{1}' that can be animated", object->Path(), target.property));
    }
    shown = rest;
    blendFrom = rest;
    isAtRest = true;
    flagTrack = nullptr;
}

bool AnimatedProperty::BindPose(Entity& object, const std::string& property) {
    struct Pose {
        std::string_view name;
        Kind kind;
        Vec3 base;
        Vec3 rest;
    };
    const Vec3 position = object.LocalPosition();
    const Vec3 angles = SignedAngles(object.LocalRotation());
    const Vec3 scale = object.LocalScale();
    // Absolute kinds rest at the value found; relative ones rest at no change, which is 0 or, for
    // a factor, 1. With a scale of 2, a `stretch` key of 1.5 writes 3.
    const Pose poses[] = {{"position", Kind::Position, position, position},
                          {"rotation", Kind::Rotation, angles, angles},
                          {"scale", Kind::Scale, scale, scale},
                          {"offset", Kind::Offset, position, Vec3(0)},
                          {"turn", Kind::Turn, angles, Vec3(0)},
                          {"stretch", Kind::Stretch, scale, Vec3(1)},
                          {"active", Kind::Active, Vec3(0), Vec3(object.IsActiveSelf())}};
    const auto pose = std::ranges::find(poses, property, &Pose::name);
    if (pose == std::end(poses)) {
        return false;
    }
    kind = pose->kind;
    base = pose->base;
    rest = ToVec4(pose->rest);
    owner = &object;
    return true;
}

bool AnimatedProperty::BindField(Entity& object, const AnimationTarget& target) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
        Component& candidate = *component;
        if (!NameOf(typeid(candidate)).ends_with(target.component)) {
            continue;
        }
        for (const Field& found : FieldsOf(candidate)) {
            if (found.name == target.property && PointAt(found, field)) {
                kind = Kind::Field;
                rest = std::visit([](auto* value) { return ToVec4(*value); }, field);
                owner = &candidate;
                return true;
            }
        }
    }
    return false;
}

void AnimatedProperty::Show(const AnimationTrack& track, float time, float weight) {
    if (IsIdleWith(track)) {
        return;
    }
    const bool hasKeys = !track.keys.empty();
    // A bool field is treated like a switch and takes a key's value whole, since a mix of 0 and 1
    // would count as true for any part above 0.
    const bool isFlag = IsSwitch() || (kind == Kind::Field && std::holds_alternative<bool*>(field));
    if (isFlag) {
        shown = hasKeys ? FlagAt(track, time) : rest;
    } else {
        shown = glm::mix(blendFrom, hasKeys ? track.ValueAt(time) : rest, weight);
    }
    // Once this is set, IsIdleWith holds for tracks without keys and the writing ends, so it has
    // to wait for the full weight.
    isAtRest = !hasKeys && weight >= 1;
    // A switch is shown every frame of a state with keys on it, and nearly always finds its
    // object as it was.
    if (IsSwitch() && static_cast<Entity&>(*owner).IsActiveSelf() == (shown.x != 0)) {
        return;
    }
    Write(shown);
}

Vec4 AnimatedProperty::FlagAt(const AnimationTrack& track, float time) {
    if (&track == flagTrack && time >= flagFrom && time < flagUntil) {
        return flagValue;
    }
    // With keys at 0 and 2, a time of 0.5 finds the key at 2, and the value holds from 0 until
    // just before 2. Ahead of the first key, that key's value holds from minus infinity.
    const auto after = std::ranges::upper_bound(track.keys, time, {}, &AnimationTrack::Key::time);
    flagTrack = &track;
    flagFrom =
        after == track.keys.begin() ? -std::numeric_limits<float>::infinity() : (after - 1)->time;
    flagUntil = after == track.keys.end() ? std::numeric_limits<float>::infinity() : after->time;
    flagValue = track.LastKeyAt(time);
    return flagValue;
}

void AnimatedProperty::Write(Vec4 value) {
    if (kind == Kind::Field) {
        std::visit([value]<class T>(T* target) { *target = FromVec4<T>(value); }, field);
        return;
    }
    auto& object = static_cast<Entity&>(*owner);
    const Vec3 vector(value);
    switch (kind) {
        case Kind::Position:
            return object.SetLocalPosition(vector);
        case Kind::Offset:
            return object.SetLocalPosition(base + vector);
        case Kind::Rotation:
            return object.SetLocalRotation(FromEuler(vector));
        case Kind::Turn:
            return object.SetLocalRotation(FromEuler(base) * FromEuler(vector));
        case Kind::Scale:
            return object.SetLocalScale(vector);
        case Kind::Stretch:
            return object.SetLocalScale(base * vector);
        default:
            return object.SetActive(value.x != 0);
    }
}
