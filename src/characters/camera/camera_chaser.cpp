/*
 * Moves the match camera in one of two ways: OnLateFrame chases the target while isFollowing is
 * set, and tweens glide it for the intro and after a respawn. The two would fight over the
 * position, so a glide is preceded by clearing the flag and sets it again on arrival. Zooming is
 * separate and touches the field of view alone. The static methods act on the scene's one
 * instance.
 */
#include "characters/camera/camera_chaser.h"

#include "characters/camera/fx_manager.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

REGISTER(CameraChaser, &CameraChaser::StunZoom, &CameraChaser::FollowZoom)
REGISTER(MainCameraController)
REGISTER(Billboard)

namespace {

constexpr float kIntroSeconds = 2;

}  // namespace

void CameraChaser::OnCreate() {
    instance = this;
    myCamera = Get<Camera>();
    // The 0 is never zoomed from, because Zoom returns early without a camera.
    originalFOV = myCamera ? myCamera->fieldOfView : 0;
}

void CameraChaser::OnStart() {
    if (!FXManager::Instance) {
        Log::Warning("null == FXManager.Instance");
        return;
    }
    // Done at start rather than on creation, since FXManager sets its Instance in its own
    // OnCreate.
    FXManager::Instance->SetCamera(entity);
}

// After the frame, so that it never trails its target by a step that differs from frame to frame.
void CameraChaser::OnLateFrame() {
    if (isFollowing && target) {
        // Closes a share of the remaining gap: a chaseRate of 5 and a frame of 0.02 seconds move
        // it a tenth of the way.
        entity->SetPosition(
            Lerp(Position(), target->Position() + offset, chaseRate * Time::Delta()));
    }
}

Ref<Camera> CameraChaser::GetCamera() {
    return Instance()->myCamera;
}

void CameraChaser::SetTarget(Ref<Entity> newTarget) {
    Instance()->target = newTarget;
}

void CameraChaser::SetEnable(bool follow) {
    Instance()->isFollowing = follow;
}

void CameraChaser::EaseIntro() {
    Instance()->StartRoutine(Instance()->Intro());
}

Routine CameraChaser::Intro() {
    isFollowing = false;
    // The target is given its place during these frames.
    co_await NextFrame();
    co_await NextFrame();
    GlideToTarget(kIntroSeconds, Ease::InOutCubic, {this, [] { OnIntroComplete.Raise(); }});
}

void CameraChaser::EaseRespawn(float duration, Ease ease) {
    const Ref<CameraChaser> rig = Instance();
    rig->isFollowing = false;
    // Waits about two frames, as Intro does, before GlideToTarget reads the target's position.
    Tween::After(2 * Time::Delta(),
                 {rig, [rig, duration, ease] { rig->GlideToTarget(duration, ease, {}); }});
}

void CameraChaser::GlideToTarget(float duration, Ease ease, Callback<> onArrival) {
    // The goal is fixed here. If the target moves during the glide, following makes up the
    // difference afterwards. Without a target the camera stays where it is.
    const Vec3 goal = target ? target->Position() + offset : Position();
    Tween::Move(entity, goal, duration).Eased(ease).OnComplete({this, [this, onArrival] {
                                                                    // Set before the callback runs, so that a callback
                                                                    // which switches following off has the last word.
                                                                    isFollowing = true;
                                                                    onArrival();
                                                                }});
}

void CameraChaser::ZoomOut(Callback<> onComplete) {
    Instance()->MatchOverZoom(Instance()->matchOverZoomOut, std::move(onComplete));
}

void CameraChaser::ZoomIn(Callback<> onComplete) {
    Instance()->MatchOverZoom(Instance()->matchOverZoomIn, std::move(onComplete));
}

void CameraChaser::MatchOverZoom(const ZoomTween& zoom, Callback<> onComplete) {
    if (!myCamera) {
        Log::Warning("null == MyCamera");
        return;
    }
    // Starts and ends relative to the current view, so offsets add up: from 60 degrees, an offset
    // of 1 leads to 61, and a later one of -1 leads back to 60.
    const float from = myCamera->fieldOfView;
    Tween::Value(from, from + zoom.fieldOfViewOffset, zoom.duration,
                 {this, &CameraChaser::SetMyCameraFOV})
        .BoundTo(entity)
        .Eased(Ease::OutCubic)
        .Unscaled()
        .OnComplete(std::move(onComplete));
}

void CameraChaser::Zoom(const ZoomTween& zoom, Callback<> onComplete) {
    if (!myCamera) {
        Log::Warning("null == MyCamera");
        return;
    }
    // Ends an earlier zoom bound to this entity, which would otherwise go on writing the field of
    // view as well.
    Tween::Cancel(entity);
    // The end is measured from originalFOV, so repeated zooms do not add up: 60 with an offset of
    // -5 ends at 55 however often it is called.
    Tween::Value(myCamera->fieldOfView, originalFOV + zoom.fieldOfViewOffset, zoom.duration,
                 {this, &CameraChaser::SetMyCameraFOV})
        .BoundTo(entity)
        .Eased(zoom.tweenType)
        .OnComplete(std::move(onComplete));
}

void CameraChaser::SetMyCameraFOV(float degrees) {
    myCamera->fieldOfView = degrees;
}

void CameraChaser::ResetCamera() {
    CameraChaser& rig = *Instance();
    rig.isFollowing = true;
    // Ends an Intro that is still waiting, which would otherwise start its glide after the reset.
    rig.StopAllRoutines();
    Tween::Cancel(rig.entity);
}

void CameraChaser::SetCamera(Vec3 newOffset, Vec3 rot) {
    CameraChaser& rig = *Instance();
    rig.offset = newOffset;
    rig.entity->SetRotation(FromEuler(rot));
    rig.entity->SetPosition(newOffset);
}

void CameraChaser::SetCameraPosition(Vec3 pos) {
    Instance()->entity->SetPosition(pos + Instance()->offset);
}

void Billboard::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    // Copies the camera's rotation instead of turning towards its position, and writes nothing
    // when they already agree.
    if (camera && Rotation() != camera->Rotation()) {
        entity->SetRotation(camera->Rotation());
    }
}
