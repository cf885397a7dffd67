#pragma once

#include "engine/scene/component.h"

class Camera;

/// A point of the arena as an arrow on a canvas shows it.
struct CanvasBearing {
    /// From the canvas's centre, and no further than its edges.
    Vec2 position{0};
    /// Degrees anticlockwise that turn an upward arrow from the centre towards the point.
    float angle = 0;
    bool isOnScreen = false;

    static CanvasBearing Of(Vec3 worldPoint, const Camera& camera, const Entity& canvas);
    void Place(Entity& arrow) const;
};

/// Points at an object for ten seconds: from the screen's edge, or on top of it when it is in view.
class TargetPointingArrow : public Component {
public:
    /// The object whose rectangle the arrow stays within.
    Ref<Entity> canvasRect;
    /// The arrow, drawn pointing up. It is switched on once there is something to point at.
    Ref<Entity> tracker;
    OptionalRef<Entity> trackObject;
    FIELDS(canvasRect, tracker, trackObject)

    void SetTarget(Ref<Entity> target);

protected:
    virtual void Init() {}
    virtual void TargetTracker() { PointAt(trackObject->Position()); }

    void PointAt(Vec3 worldPoint);
    void HideLater();

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<Camera> cam;
};

/// Points at the middle of the arena for its first ten seconds. It too needs a `trackObject`.
class CenterPointingArrow : public TargetPointingArrow {
    void Init() override { HideLater(); }
    void TargetTracker() override { PointAt(Vec3(0)); }
};
