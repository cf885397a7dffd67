#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/random.h"
#include "foundation/objects/scene_singleton.h"

class Camera;
class ScreenShakeFX;

/// Jolts the camera along the ground and punches its zoom. The jolts add up; it is the camera's
/// following that brings it back.
class CameraShake : public SceneSingleton<CameraShake> {
public:
    void SetTransform(Ref<Entity> ct);
    void Shake(Ref<ScreenShakeFX> fx);
    bool IsShaking() const { return isActive && Time::Now() < shakeEndTime; }
    /// No more shaking for the rest of the scene.
    static void Deactivate();

private:
    void OnCreate() override;
    Routine Shaking(Ref<ScreenShakeFX> fx);
    void Jolt(float amount);
    void Zoom(Ref<ScreenShakeFX> fx, size_t step);

    Ref<Entity> cameraTransform;
    Ref<Camera> cam;
    float defaultZoom = 0;
    bool isActive = true;
    float shakeEndTime = 0;
    /// Its own, because how the picture shakes must not change the match.
    Dice dice;
};

/// Shake values by name.
class CameraShakeVariables : public Asset {
public:
    struct Data {
        std::string name;
        /// As in `ScreenShakeFX`: swings over the whole shake, units moved at most in a frame,
        /// and seconds.
        float frequency = 0;
        float magnitude = 0;
        float duration = 0;
        FIELDS(name, frequency, magnitude, duration)
    };

    std::vector<Data> data;
    FIELDS(data)

    /// Null if there is none.
    const Data* GetData(std::string_view dataName) const;
};
