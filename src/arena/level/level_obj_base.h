#pragma once

#include "engine/scene/component.h"

/// What abilities and pushes see in a map object that they meet.
enum class ObjectTypeID {
    BASE,
    EMPTY_GROUND,
    BOUNDARIES,
    WALL,
    WATER,
    DESTRUCTIBLE_BLOCKER,
    BRUSH,
    ORB_SPAWNPOINT,
    SLOW_CANNON,
    SEESAW_SWITCH,
    LAUNCH_PAD,
    DANGER_SCAN_AREA,
    CANNON_PROJECTILE,
    ORB_SPAWNAREA,
    POWER_PACK,
    SPIKES,
    TESLA_TOWER,
};

/// The base of every interactive map object. A subclass sets its usual kind in its constructor.
class LevelObjBase : public Component {
public:
    /// For objects with states: whether the present one still has its entry work to do.
    enum class InnerState { ENTER, STAY };

    ObjectTypeID TypeID = ObjectTypeID::BASE;
    /// A push that ends against this object is a wall hit.
    bool StunnedWhenPushed = false;
    /// Otherwise all its colliders become triggers on its first frame.
    bool isCollideable = false;
    FIELDS(TypeID, StunnedWhenPushed, isCollideable)

    InnerState CurrentInnerState = InnerState::ENTER;

    void ChangeInnerState(InnerState newInnerState) { CurrentInnerState = newInnerState; }
    void SetChildrenColliders();

protected:
    void OnStart() override;
    /// The object's own start-up, after its colliders have been set.
    virtual void InitLevelObj() {}
};

/// A map object that a bot can use.
class ILevelObjInteractable {
public:
    virtual ~ILevelObjInteractable() = default;
    /// The callback runs when the object has done its work for the bot.
    virtual void Interact(Callback<> onInteractionComplete) = 0;
    virtual ObjectTypeID GetObjectType() const = 0;
};

/// Carries the kind `DESTRUCTIBLE_BLOCKER`, at which dashes do not stop.
class LevelObjDestructibleBlocker : public LevelObjBase {};

/// Notes the width and depth of the area in which a map's modifiers may be placed.
class ModifierManager : public Component {
public:
    Vec2 SpawnableArea{0};
    FIELDS(SpawnableArea)
};
