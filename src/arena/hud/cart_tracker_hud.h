#pragma once

#include <string>
#include <vector>

#include "foundation/objects/scene_singleton.h"

class Camera;
class Image;
class Label;
class Rect;
class Slider;
class Sprite;

/// Payload's track as a bar with its checkpoints, and an arrow to the cart while that is out of
/// sight. The static functions do nothing in a scene without one.
class CartTrackerHUD : public SceneSingleton<CartTrackerHUD> {
public:
    /// The arrow, and the picture on it, which stays upright.
    Ref<Image> tracker;
    Ref<Entity> trackerText;
    /// The object whose rectangle the arrow stays within.
    Ref<Entity> canvasRect;
    Ref<Sprite> atkTrackerSprite;
    Ref<Sprite> defTrackerSprite;

    /// The bar. On it, the cart's marker is anchored in the middle and a checkpoint's on the left.
    Ref<Rect> parentRectTrans;
    Ref<Slider> distanceFillbar;
    Ref<Rect> progressTracker;
    Ref<Image> checkPoint;
    Ref<Sprite> checkPointTriggerSprite;

    Ref<Label> travelDistanceDisplay;
    Ref<Label> escortPlayerAmountDisplay;
    Ref<Label> objectiveDisplay;
    std::string atkObjective;
    std::string defObjective;
    FIELDS(tracker, trackerText, canvasRect, atkTrackerSprite, defTrackerSprite, parentRectTrans,
           distanceFillbar, progressTracker, checkPoint, checkPointTriggerSprite,
           travelDistanceDisplay, escortPlayerAmountDisplay, objectiveDisplay, atkObjective,
           defObjective)

    static void SetCamera(Ref<Camera> camera);
    static void SetCart(Ref<Entity> cart);
    /// Marks the checkpoints, and dresses the HUD for the local player's side.
    static void _InitHUD();
    /// Shows the checkpoint at this place in the track's list as reached.
    static void _CheckPointTrigger(int index);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnLateFrame() override;

    void InitHUD();
    void PointAtCart();
    void ShowProgress();

    Ref<Entity> trackObject;
    Ref<Camera> cam;
    std::vector<Ref<Image>> checkPoints;
};
