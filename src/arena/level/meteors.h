#pragma once

#include "arena/level/level_obj_base.h"

class DOT_Interactable;
class ParticleSystem;
class PlayerHandler;
class SphereCollider;
class StunHandler;

struct PlayerSlowCounter {
    Ref<PlayerHandler> Player;
    float EndTime = 0;
};

/// Strikes its spot again and again, hurting and slowing whoever is there. Its animator, if any,
/// gets "Strike".
class LevelObjMeteor : public LevelObjBase {
public:
    /// Seconds between strikes.
    float channellingDuration = 0;
    float impactRadius = 0;
    LayerMask impactMask;
    /// The share of its speed that a struck character keeps, and for how many seconds.
    float speedMod = 0;
    float speedModDuration = 0;
    float dmgValue = 0;
    /// `dmgValue` is then a share of the character's maximum hit points.
    bool isDmgPercentageType = false;
    /// Template of the warning, which lives from one strike to the next.
    OptionalRef<ParticleSystem> channelingVFX;
    FIELDS_WITH_BASE(LevelObjBase, channellingDuration, impactRadius, impactMask, speedMod,
                     speedModDuration, dmgValue, isDmgPercentageType, channelingVFX)

private:
    void InitLevelObj() override { StartRoutine(Striking()); }
    void OnFrame() override;
    Routine Striking();
    void Slow(Ref<PlayerHandler> victim);
    float SpeedShare(float remaining) const;

    std::vector<PlayerSlowCounter> playerSlowCounters;
};

/// Keeps hurting whoever is in its sphere between two calls, which its own clip makes.
class Mod_MeteorShower : public Component {
public:
    Ref<SphereCollider> col;
    float radius = 1;
    /// Only holds the damage: on the trigger's own object it would hurt all the time.
    Ref<DOT_Interactable> dotObj;
    FIELDS(col, radius, dotObj)

    void SetColliderRadius(float rad);
    void BeginAttack() { doDamage = true; }
    /// Also removes the shower.
    void StopAttack();
    void ClearStunHandlerList();

    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    void OnStart() override { SetColliderRadius(radius); }

    bool doDamage = false;
    std::vector<Ref<StunHandler>> stunHandlerList;
};
