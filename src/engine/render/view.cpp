/*
 * Places a perspective lens and maps world points through it, with Framing and PixelsPerUnit
 * sharing one half-angle tangent so that their scales agree.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace {

float HalfTangent(float fieldOfView) {
    return std::tan(fieldOfView * kDegreesToRadians / 2);
}

}  // namespace

View View::Framing(Vec3 target, float height, Vec2 angles, glm::ivec2 pixels) {
    constexpr float kDepthRange = 4;
    View view{.rotation = FromEuler({angles.x, angles.y, 0}), .pixels = pixels};
    // With the default 12 degrees, a height of 10 puts the eye about 47.6 units back.
    const float distance = height / 2 / HalfTangent(view.fieldOfView);
    view.position = target - view.Forward() * distance;
    view.nearClip = distance / kDepthRange;
    view.farClip = distance * kDepthRange;
    return view;
}

Mat4 View::WorldToClip() const {
    // Keeps the aspect ratio from dividing by zero when the picture has no height.
    const Vec2 size = glm::max(pixels, 1);
    const Mat4 projection =
        glm::perspectiveLH_NO(fieldOfView * kDegreesToRadians, size.x / size.y, nearClip, farClip);
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Vec3 View::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(rotation) * (point - position);
    const Vec2 centre = Vec2(pixels) / 2.0F;
    // At zero depth the scale would divide by zero, so the centre stands in.
    return {seen.z == 0 ? centre : centre + Vec2(seen) * PixelsPerUnit(seen.z), seen.z};
}

float View::PixelsPerUnit(float distance) const {
    return static_cast<float>(pixels.y) / (2 * distance * HalfTangent(fieldOfView));
}
