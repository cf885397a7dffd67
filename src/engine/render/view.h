#pragma once

#include "engine/core/math.h"

/// Where a picture is taken from, and how large it is.
struct View {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    /// Vertical, in degrees.
    float fieldOfView = 12;
    float nearClip = 2;
    float farClip = 600;
    glm::ivec2 pixels{1280, 720};

    /// Looks at `target` so that `height` units fill the picture there. `angles` are the degrees
    /// that the lens is tilted down and turned; at (0, 0) it looks along +z.
    static View Framing(Vec3 target, float height, Vec2 angles, glm::ivec2 pixels);

    Vec3 Forward() const { return rotation * kForward; }
    Mat4 WorldToClip() const;
    /// x and y in pixels from the bottom left; z is the distance ahead, negative behind the lens.
    Vec3 WorldToScreen(Vec3 point) const;
    /// How many pixels a unit covers at this distance ahead.
    float PixelsPerUnit(float distance) const;
};
