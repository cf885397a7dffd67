#pragma once

#include "arena/level/level_obj_base.h"

class LevelObjSeeSawTrigger;
class OrbCarrier;

/// A bridge that tilts towards the side last stepped on. Its animator, if any, gets "Tilt".
class LevelObjSeeSaw : public LevelObjBase, public ILevelObjInteractable {
public:
    LevelObjSeeSaw() { TypeID = ObjectTypeID::SEESAW_SWITCH; }

    /// Turns about its x axis, between plus and minus `MaxAngle` degrees.
    Ref<Entity> BridgeObj;
    float MaxAngle = 0;
    /// Seconds of a full sweep.
    float TimeToComplete = 0;
    bool RightIsDown = false;
    Ref<LevelObjSeeSawTrigger> leftTrigger;
    Ref<LevelObjSeeSawTrigger> rightTrigger;
    FIELDS_WITH_BASE(LevelObjBase, BridgeObj, MaxAngle, TimeToComplete, RightIsDown, leftTrigger,
                     rightTrigger)

    /// It has no work to finish for a bot, so the callback never runs.
    void Interact(Callback<>) override {}
    ObjectTypeID GetObjectType() const override { return TypeID; }
    /// Lowers that side, unless it is down. A sweep always starts from the far end.
    void DoRotateAnim(bool isRight);
    Vec3 GetCurrentDownPosition() const;

private:
    void OnStart() override { DoRotateAnim(true); }
    void OnFrame() override;

    bool doAnimate = false;
    float TimeElapsed = 0;
};

class LevelObjSeeSawTrigger : public Component {
public:
    Ref<LevelObjSeeSaw> ParentSeeSaw;
    bool isRightTrigger = false;
    FIELDS(ParentSeeSaw, isRightTrigger)

    void OnTriggerEnter(Ref<Collider> other) override;
};

/// Speeds up whoever faces along it or against it. Its animator, if any, gets "Step".
class LevelObjDirectionTile : public Component {
public:
    /// The share of speed gained when exactly in line.
    float speedMod = 0;
    FIELDS(speedMod)

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
};

/// Takes an orb a cycle from everybody in it. Its animator, if any, gets "Drain" for each.
class LevelObjDangerScanArea : public LevelObjBase {
public:
    LevelObjDangerScanArea() { TypeID = ObjectTypeID::DANGER_SCAN_AREA; }

    float RemoveOrbCycleDuration = 0;
    FIELDS_WITH_BASE(LevelObjBase, RemoveOrbCycleDuration)

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    struct Scanned {
        Ref<OrbCarrier> carrier;
        float timeElapsed = 0;
    };

    void OnFrame() override;
    void Drain(OrbCarrier& carrier) const;

    std::vector<Scanned> OrbHandlerList;
};
