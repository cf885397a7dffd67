/*
 * Interpolates between points and rotates them with plain vector arithmetic.
 */
#include "foundation/helpers/util.h"

#include <cmath>

Vec3 Util::Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

Vec3 Util::QuadraticCurve(Vec3 from, Vec3 control, Vec3 to, float t) {
    // The curve starts at `from` and ends at `to`, but is only drawn towards `control`.
    return Util::Lerp(Util::Lerp(from, control, t), Util::Lerp(control, to, t), t);
}

Vec3 Util::RotatePoint(float centreX, float centreZ, float radians, Vec3 point) {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    const float x = point.x - centreX;
    const float z = point.z - centreZ;
    // A quarter turn about the origin takes (1, 0) to (0, 1); height is kept.
    return {cosine * x - sine * z + centreX, point.y, sine * x + cosine * z + centreZ};
}
