/*
 * Projects a world point onto a canvas and lays an arrow there, turned towards the point.
 * TargetPointingArrow repeats this in each late frame while it has a camera and a track object,
 * and a subclass can choose another point by overriding TargetTracker. A timer later switches off
 * the whole entity, which also ends the tracking.
 */
#include "arena/hud/pointing_arrows.h"

#include "characters/camera/camera_chaser.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"

REGISTER(TargetPointingArrow)
REGISTER(CenterPointingArrow)

namespace {
constexpr float kShownSeconds = 10;
}

CanvasBearing CanvasBearing::Of(Vec3 worldPoint, const Camera& camera, const Entity& canvas) {
    const Vec2 half = Rect::AreaOf(canvas).Size() / 2.0F;
    // Viewport coordinates run from 0 to 1 and are turned into distances from the centre. On a
    // canvas 800 wide, 0.75 becomes 200, while 1.5 becomes 800 and is then clamped to 400.
    const Vec2 point = (Vec2(camera.WorldToViewport(worldPoint)) * 2.0F - 1.0F) * half;
    const Vec2 clamped = glm::clamp(point, -half, half);
    // Measured to the unclamped point, because clamping each axis by itself would bend the
    // direction. The angle has no sign, so the side supplies it: a point straight to the right
    // gives 90 and is returned as -90.
    const float angle = Angle(Vec3(point, 0), kUp);
    return {clamped, clamped.x <= 0 ? angle : -angle, clamped == point};
}

void CanvasBearing::Place(Entity& arrow) const {
    arrow.SetLocalPosition(Vec3(position, 0));
    arrow.SetLocalRotation(AngleAxis(angle, kForward));
}

void TargetPointingArrow::OnStart() {
    cam = CameraChaser::GetCamera();
    Init();
}

void TargetPointingArrow::OnLateFrame() {
    if (cam && trackObject) {
        TargetTracker();
    }
}

void TargetPointingArrow::SetTarget(Ref<Entity> target) {
    trackObject = target;
    HideLater();
}

void TargetPointingArrow::PointAt(Vec3 worldPoint) {
    tracker->SetActive(true);
    CanvasBearing::Of(worldPoint, *cam, *canvasRect).Place(*tracker);
}

void TargetPointingArrow::HideLater() {
    Tween::After(kShownSeconds, {this, [this] { entity->SetActive(false); }});
}
