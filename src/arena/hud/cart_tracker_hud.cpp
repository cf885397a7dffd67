/*
 * Draws the payload's progress along a bar and points an arrow at the cart when it is off screen.
 * `_InitHUD` lays out the checkpoints from the track held by `EscortManager`, so that track must
 * be known by then. After that, the late frame step reads the distances anew each time, while the
 * camera and the cart are handed in separately and only the arrow depends on them.
 */
#include "arena/hud/cart_tracker_hud.h"

#include "arena/hud/pointing_arrows.h"
#include "arena/modes/payload/escort_manager.h"
#include "characters/camera/camera_chaser.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

REGISTER(CartTrackerHUD)

namespace {

// Also switches the marker on, so it may be kept inactive until it has a place. Its height stays
// as laid out.
void PlaceAlong(Rect& marker, float x) {
    marker.GetEntity()->SetActive(true);
    marker.SetAnchoredPosition({x, marker.AnchoredPosition().y});
}

}  // namespace

void CartTrackerHUD::SetCamera(Ref<Camera> camera) {
    if (instance) {
        instance->cam = camera;
    }
}

void CartTrackerHUD::SetCart(Ref<Entity> cart) {
    if (instance) {
        instance->trackObject = cart;
    }
}

void CartTrackerHUD::_InitHUD() {
    if (instance) {
        instance->InitHUD();
    }
}

void CartTrackerHUD::_CheckPointTrigger(int index) {
    if (instance && index >= 0 && index < std::ssize(instance->checkPoints)) {
        instance->checkPoints[index]->sprite = instance->checkPointTriggerSprite;
    }
}

void CartTrackerHUD::OnStart() {
    distanceFillbar->SetValue(0);
    tracker->GetEntity()->SetActive(false);
    cam = CameraChaser::GetCamera();
}

// Meant to run once, since each call adds another set of markers.
void CartTrackerHUD::InitHUD() {
    for (const int waypoint : EscortManager::CheckPoints()) {
        const Ref<Image> marker = Instantiate(checkPoint, parentRectTrans->GetEntity());
        const float share =
            EscortManager::_CheckPointDistance(waypoint) / EscortManager::TotalDistance();
        // Measured from the bar's left end: a checkpoint 30 along a track of 120, on a bar 400
        // wide, lands at 0.25 * 400 = 100.
        PlaceAlong(*marker->Get<Rect>(), share * parentRectTrans->Width());
        if (waypoint == 0) {
            marker->sprite = checkPointTriggerSprite;
        }
        // The list keeps the order of `CheckPoints()`, so `_CheckPointTrigger` takes a position in
        // it and not a waypoint number.
        checkPoints.push_back(marker);
    }
    // The cart rides over the checkpoints.
    progressTracker->GetEntity()->SetSiblingIndex(parentRectTrans->GetEntity()->ChildCount());

    const bool isAttacker = EscortManager::IsAttacker();
    tracker->sprite = isAttacker ? atkTrackerSprite : defTrackerSprite;
    objectiveDisplay->SetText(isAttacker ? atkObjective : defObjective);
}

void CartTrackerHUD::OnLateFrame() {
    if (cam && trackObject) {
        PointAtCart();
    }
    ShowProgress();
}

void CartTrackerHUD::PointAtCart() {
    const CanvasBearing bearing = CanvasBearing::Of(trackObject->Position(), *cam, *canvasRect);
    tracker->GetEntity()->SetActive(!bearing.isOnScreen);
    trackerText->SetActive(!bearing.isOnScreen);
    if (!bearing.isOnScreen) {
        bearing.Place(*tracker->GetEntity());
        // Turns the picture back by the bearing's angle, which cancels the arrow's own turn.
        trackerText->SetLocalRotation(AngleAxis(-bearing.angle, kForward));
    }
}

void CartTrackerHUD::ShowProgress() {
    const float progression = EscortManager::DistanceProgression();
    const float remaining = EscortManager::TotalDistance() - EscortManager::CurrentDistance();
    distanceFillbar->SetValue(progression);
    // The cast drops the fraction, so 12.9 left reads as 12m.
    travelDistanceDisplay->SetText(Format("{0}m", static_cast<int>(remaining)));
    escortPlayerAmountDisplay->SetText(std::to_string(EscortManager::CurrPlayerCount()));
    // Measured from the bar's middle, hence the half: at 0.25 on a bar 400 wide this gives -100,
    // the same spot as 100 from the left end.
    PlaceAlong(*progressTracker, (progression - 0.5F) * parentRectTrans->Width());
}
