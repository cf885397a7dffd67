#pragma once

#include "engine/core/math.h"

namespace Util {
/// `t` is not clamped.
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Vec3 QuadraticCurve(Vec3 from, Vec3 control, Vec3 to, float t);
/// Turns a point on the ground plane about (centreX, centreZ), from +x towards +z.
Vec3 RotatePoint(float centreX, float centreZ, float radians, Vec3 point);
}  // namespace Util
