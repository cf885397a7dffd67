#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

float Length(Vec2 vector);
float Length(Vec3 vector);
float SqrLength(Vec3 vector);
float Distance(Vec2 from, Vec2 to);
float Distance(Vec3 from, Vec3 to);
float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
/// A vector no longer than 0.00001 gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float longest);
Vec3 ClampLength(Vec3 vector, float longest);
/// The vector with another height; by default laid on the ground.
Vec3 WithY(Vec3 vector, float y = 0);
Vec3 Reflect(Vec3 direction, Vec3 normal);
/// From 0 to 180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
/// From -180 to 180, positive when clockwise as seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis = kUp);

float Clamp01(float value);
/// `t` is clamped to 0..1; `glm::mix` is the unclamped form.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
/// Where `value` lies between the two, from 0 to 1.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float longestStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float longestStep);
/// `value` wrapped into 0..length.
float Repeat(float value, float length);
/// Halves go to the even neighbour. These three saturate, and give 0 for not-a-number.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Looking along zero gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float Angle(Quat from, Quat to);
/// `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float mostDegrees);
