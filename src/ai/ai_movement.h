#pragma once

#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

class AIHandler;
class PlayerMovement;

/// A bot's legs: walks the path to a followed object or to a point, steps round breakables, and
/// casts the normal ability along the way when the goal is in its range.
class AIMovement : public Component {
public:
    /// Logs the path's first leg every frame.
    bool isDebugging = false;
    FIELDS(isDebugging)

    /// The goal, unless it is missing: then `currPos` is.
    Ref<Entity> currTarget;
    Vec3 currPos{0};
    float StopDistance = 0.5F;
    /// Forced steering, which takes the place of the path until its end time has passed.
    bool isSteering = false;
    Vec3 steerDirection{0};
    float steerEndTime = 0;

    /// Finds the path at once.
    void SetPos(Vec3 point);
    /// The path follows at the next refresh.
    void SetTarget(Ref<Entity> target) { currTarget = target; }
    void GetPath();
    bool IsReachable(Vec3 point) const;
    /// Steers along `direction` for a while, starting as soon as the bot can move.
    void SteeringMovement(Vec3 direction, float steerDuration);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Routine RefreshPath();
    Routine SteerOnceFree(Vec3 direction, float duration);
    void Steer(Vec3 direction, float duration);
    void FollowPath();
    Vec3 AvoidBreakables(Vec3 heading);
    void CheckAbility(Vec3 direction, float distance);
    void LogLeg(Vec3 heading) const;

    Ref<AIHandler> playerHandler;
    Ref<PlayerMovement> movement;
    NavPath path;
    RoutineId refreshing = 0;
};

/// A trigger over a spawn platform. It marches bots off along its forward direction, and keeps
/// everybody inside from casting.
class AIForceForward : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
};
