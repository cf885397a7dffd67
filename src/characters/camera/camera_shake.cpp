/*
 * Plays a ScreenShakeFX as two effects side by side: a routine that displaces the camera a little
 * each frame, and a chain of tweens that steps through its zooms. SetTransform has to come first,
 * as it supplies the camera that both work on. Overlapping shakes each run their own routine.
 */
#include "characters/camera/camera_shake.h"

#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "foundation/data/gameplay_fx.h"

REGISTER(CameraShake)
REGISTER(CameraShakeVariables)

void CameraShake::OnCreate() {
    instance = this;
}

void CameraShake::SetTransform(Ref<Entity> ct) {
    cameraTransform = ct;
    cam = ct->Get<Camera>();
    defaultZoom = cam ? cam->fieldOfView : 0;
}

void CameraShake::Shake(Ref<ScreenShakeFX> fx) {
    if (!isActive) {
        return;
    }
    // A short shake must not cut the reported time of a longer one: if one runs until 12, another
    // of 0.5 seconds at time 10 leaves it at 12.
    shakeEndTime = std::max(shakeEndTime, Time::Now() + fx->duration);
    StartRoutine(Shaking(fx));
    Zoom(fx, 0);
}

Routine CameraShake::Shaking(Ref<ScreenShakeFX> fx) {
    const float start = Time::Now();
    while (Time::Now() - start < fx->duration) {
        const float progress = (Time::Now() - start) / fx->duration;
        // A sine wave that fades out linearly. With magnitude 2 and frequency 1, a quarter of the
        // way through gives 0.75 * 2 * 1 = 1.5. A duration of 0 never gets here, so nothing is
        // divided by it.
        Jolt((1 - progress) * fx->magnitude * std::sin(progress * fx->frequency * 2 * kPi));
        co_await NextFrame();
    }
}

void CameraShake::Jolt(float amount) {
    if (!cameraTransform) {
        Log::Warning("null == cameraTransform");
        return;
    }
    const Vec2 jolt = Normalized(dice.InsideUnitCircle()) * amount;
    cameraTransform->SetLocalPosition(cameraTransform->LocalPosition() + Vec3(jolt.x, 0, jolt.y));
}

void CameraShake::Zoom(Ref<ScreenShakeFX> fx, size_t step) {
    if (!cam || step >= fx->ZoomFXs.size()) {
        return;
    }
    const ZoomFX& zoom = fx->ZoomFXs[step];
    const auto apply = [lens = cam](float degrees) { lens->fieldOfView = degrees; };
    // Multiplies the default zoom, not the current one, so steps do not compound: from 60, a
    // multiplier of 0.9 leads to 54 and a following 1 back to 60.
    Tween::Value(cam->fieldOfView, defaultZoom * zoom.ZoomMultiplier, zoom.ZoomDuration,
                 {cam, apply})
        .Eased(zoom.ZoomType)
        .OnComplete({this, [this, fx, step] { Zoom(fx, step + 1); }});
}

void CameraShake::Deactivate() {
    Instance()->isActive = false;
    Instance()->StopAllRoutines();
}

const CameraShakeVariables::Data* CameraShakeVariables::GetData(std::string_view dataName) const {
    const auto found = std::ranges::find(data, dataName, &Data::name);
    return found == data.end() ? nullptr : &*found;
}
