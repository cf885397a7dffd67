#pragma once

#include "engine/core/color.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

/// Shows the world along its object's +z. A scene of nothing but UI needs no camera.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 12;
    Color background = Color::Hex(0x2d1a78);
    LayerMask cullingMask = LayerMask::All();
    /// A nearer plane costs depth precision: below 1, painted faces flicker from afar.
    float nearClip = 2;
    float farClip = 600;
    FIELDS(fieldOfView, background, cullingMask, nearClip, farClip)

    /// The camera that draws the screen: the one that has been enabled longest, if any.
    static Ref<Camera> Main();

    /// These work without graphics too.
    View GetView() const;
    /// x and y in pixels from the bottom left; z is the distance ahead, negative behind the lens.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The same with x and y from 0 to 1 across the screen.
    Vec3 WorldToViewport(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
