/*
 * Wraps glm for vectors, scalars and rotations, guarding several formulas against division by
 * zero, a cosine beyond 1 or an int overflow. `Unit` turns a vector too short to have a direction
 * into zero, and the rotation builders test for that zero before going on. The functions keep no
 * state, so results depend on the arguments alone.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/color.h"

namespace {

constexpr float kShortest = 0.00001F;

template <class Vector>
Vector Unit(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vector(0);
}

// Converting a double outside int's range is undefined, so clamping comes first. It is done in
// double, which holds both limits exactly where float would not.
int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : int(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

float Length(Vec2 vector) {
    return glm::length(vector);
}
float Length(Vec3 vector) {
    return glm::length(vector);
}
float SqrLength(Vec3 vector) {
    return glm::dot(vector, vector);
}
float Distance(Vec2 from, Vec2 to) {
    return glm::distance(from, to);
}
float Distance(Vec3 from, Vec3 to) {
    return glm::distance(from, to);
}
float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
Vec2 Normalized(Vec2 vector) {
    return Unit(vector);
}
Vec3 Normalized(Vec3 vector) {
    return Unit(vector);
}

Vec2 ClampLength(Vec2 vector, float longest) {
    return Length(vector) > longest ? Unit(vector) * longest : vector;
}

Vec3 ClampLength(Vec3 vector, float longest) {
    return Length(vector) > longest ? Unit(vector) * longest : vector;
}

Vec3 WithY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}
Vec3 Reflect(Vec3 direction, Vec3 normal) {
    return glm::reflect(direction, normal);
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = Length(from) * Length(to);
    if (lengths <= kShortest * kShortest) {
        return 0;
    }
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives not-a-number.
    return std::acos(std::clamp(Dot(from, to) / lengths, -1.0F, 1.0F)) * kRadiansToDegrees;
}

// The cross product's side of `axis` picks the sign: from `kForward` to `kRight` about `kUp` gives
// 90, the reverse -90.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}
float Lerp(float from, float to, float t) {
    return glm::mix(from, to, Clamp01(t));
}
Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}
Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
            Lerp(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float longestStep) {
    return std::abs(to - from) <= longestStep ? to
                                              : from + (to > from ? longestStep : -longestStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float longestStep) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative step, which would otherwise reach 0 / 0 when the points
    // coincide.
    return distance <= longestStep || distance == 0 ? to
                                                    : from + (to - from) / distance * longestStep;
}

// Flooring wraps negatives upwards: -30 with length 360 gives -30 + 360 = 330.
float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}
int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) *
           AngleAxis(degrees.z, kForward);
}

// Undoes `FromEuler`, so the two must keep the same turning order. The third column is the turned
// forward axis, whose y is minus the sine of the pitch.
Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 radians(std::asin(std::clamp(-axes[2].y, -1.0F, 1.0F)), 0, 0);
    if (std::abs(axes[2].y) < 1 - kShortest) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    return glm::mod(radians * kRadiansToDegrees + 360.0F, 360.0F);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Unit(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Unit(forward);
    if (z == Vec3(0)) {
        return {};
    }
    Vec3 x = Unit(Cross(up, z));
    if (x == Vec3(0)) {
        // `up` is zero or parallel to `forward` here. A steep view takes `kRight` less its part
        // along z, because `kUp` could be parallel too; a flatter one can use `kUp`.
        x = std::abs(z.y) > 0.5F ? Unit(kRight - z * z.x) : Unit(Cross(kUp, z));
    }
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

float Angle(Quat from, Quat to) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle, hence the doubling.
    return 2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0F)) * kRadiansToDegrees;
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float mostDegrees) {
    const float angle = Angle(from, to);
    // Rotations 90 degrees apart with a step of 30 give t = 1/3. With a step of zero or more,
    // equal rotations return before the division.
    return angle <= mostDegrees ? to : Slerp(from, to, mostDegrees / angle);
}
