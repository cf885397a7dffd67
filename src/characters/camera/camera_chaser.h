#pragma once

#include "engine/scene/tween.h"
#include "foundation/objects/scene_singleton.h"

class Camera;

/// The match camera, on the object that carries the `Camera`. It glides after a target.
class CameraChaser : public SceneSingleton<CameraChaser> {
public:
    struct ZoomTween {
        /// Seconds to ease there. Too short and the zoom is a jump cut; too long and it is still
        /// moving when the next one starts.
        float duration = 0;
        /// Degrees added to the field of view as it was made; below 0 zooms in. Beyond a few
        /// degrees either way the arena's edges leave the picture or the characters grow small.
        float fieldOfViewOffset = 0;
        Ease tweenType = Ease::Linear;
        FIELDS(duration, fieldOfViewOffset, tweenType)
    };

    static inline Event<> OnIntroComplete;

    Vec3 offset{0, 82, -82};
    OptionalRef<Entity> target;
    /// The share of the distance left that is closed each second. Below about 5 the target can
    /// dash out of the picture.
    float chaseRate = 0.1F;
    ZoomTween matchOverZoomOut{3, 1};
    ZoomTween matchOverZoomIn{3, -1};
    ZoomTween stunZoom;
    ZoomTween followZoom;
    FIELDS(offset, target, chaseRate, matchOverZoomOut, matchOverZoomIn, stunZoom, followZoom)

    static Ref<Camera> GetCamera();
    static void SetTarget(Ref<Entity> newTarget);
    /// Switches following on or off.
    static void SetEnable(bool follow);
    /// Sweeps to the target, then follows it and raises `OnIntroComplete`.
    static void EaseIntro();
    static void EaseRespawn(float duration, Ease ease);
    /// These run while time stands still.
    static void ZoomOut(Callback<> onComplete);
    static void ZoomIn(Callback<> onComplete);
    /// Drops whatever move is under way and follows again.
    static void ResetCamera();
    /// Views from a new side, starting above the origin; `rot` is in degrees.
    static void SetCamera(Vec3 newOffset, Vec3 rot);
    /// Looks at this point at once.
    static void SetCameraPosition(Vec3 pos);

    void StunZoom() { Zoom(stunZoom, {}); }
    void FollowZoom() { Zoom(followZoom, {}); }
    /// From the field of view that the camera was authored with.
    void Zoom(const ZoomTween& zoom, Callback<> onComplete);
    void SetMyCameraFOV(float degrees);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    Routine Intro();
    void GlideToTarget(float duration, Ease ease, Callback<> onArrival);
    void MatchOverZoom(const ZoomTween& zoom, Callback<> onComplete);

    Ref<Camera> myCamera;
    float originalFOV = 0;
    bool isFollowing = true;
};

/// Marks the object of a character that the camera follows.
class MainCameraController : public Component {};

/// Keeps its object parallel to the picture.
class Billboard : public Component {
private:
    void OnLateFrame() override;
};
