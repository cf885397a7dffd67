#pragma once

#include "arena/level/level_obj_base.h"

class CannonData;
class ParticleSystem;
class RigidBody;
class SfxSO;

/// A shot. It ends at a character, a solid map object or its range, and harms nobody.
class LevelObjCannonProjectile : public Component {
public:
    Ref<RigidBody> rb;
    /// Template of the effect where it ends.
    OptionalRef<ParticleSystem> popVFX;
    FIELDS(rb, popVFX)

    /// Sets it off the way that the cannon faces.
    void SetProjectileSettings(Ref<CannonData> newData, Ref<Entity> parentObj);

    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void OnFrame() override;
    void Pop();

    Ref<CannonData> data;
    Ref<Entity> ParentCannon;
};

/// Rests, charges and fires, for ever. Its animator, if any, gets "Charge" and "Fire". Its
/// colliders stay as authored; leave `isCollideable` off, or its shots end in the barrel.
class LevelObjSlowCannon : public LevelObjBase {
public:
    enum class State { IDLE, CHARGING, FIRE };

    LevelObjSlowCannon() { TypeID = ObjectTypeID::SLOW_CANNON; }

    Ref<LevelObjCannonProjectile> CannonProjectileTemplate;
    Ref<CannonData> data;
    OptionalRef<SfxSO> CannonFireSFX;
    FIELDS_WITH_BASE(LevelObjBase, CannonProjectileTemplate, data, CannonFireSFX)

    State CurrentState = State::IDLE;

    void ChangeState(State newState);

private:
    void OnStart() override { ChangeState(State::IDLE); }
    void OnFrame() override;
    void Fire();

    float timeElapsed = 0;
};
