#pragma once

#include "abilities/melee/melee_ability.h"

class GameEvent;

class BlastSO : public AbilitySO {
public:
    /// The cone: its length in units, and its opening in degrees. Too long or wide and it cannot be
    /// dodged; too short or narrow and it misses those in front.
    float distance = 0;
    float angle = 0;
    /// Seconds of turning to the aim before the blast: too long and the target walks away, too
    /// short and it gives no warning.
    float windUpDuration = 0;
    /// Seconds, only handed on to a knock-out, whose timing does not read it: the blast itself
    /// stuns nobody, so nothing in a match changes with it.
    float stunDuration = 0;
    LayerMask hitLayer;
    OptionalRef<ParticleSystem> blastVFX;
    OptionalRef<ParticleSystem> enemyBlastVFX;
    OptionalRef<SfxSO> windupSFX;
    OptionalRef<SfxSO> blastSFX;
    /// Raised after a player's blast.
    OptionalRef<GameEvent> onBlast;
    FIELDS_WITH_BASE(AbilitySO, distance, angle, windUpDuration, stunDuration, hitLayer, blastVFX,
                     enemyBlastVFX, windupSFX, blastSFX, onBlast)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A wind-up, then plain damage to every enemy and breakable in a cone. Its knock-outs are
/// credited to nobody.
class Blast : public MeleeAbility {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void AbilityEnd() override;
    void SetDataSO(Ref<AbilitySO> so) override { blastSO = so.As<BlastSO>(); }

    float GetAbilityDistance(float /*magnitude*/) const override { return blastSO->distance; }
    float GetAbilityWidth() const override { return 0; }
    float GetAbilityHeight() const override { return blastSO->distance; }
    float GetAbilityAngle() const override;

private:
    void TurnTowards(Vec3 direction);
    Routine WindUp(Vec3 direction);
    void ShowBlast();
    void Blasting(Vec3 direction);
    void Hurt(PlayerHandler& victim);

    Ref<BlastSO> blastSO;
    /// Made by the first blast, and played again by the later ones.
    Ref<ParticleSystem> blastVFX;
};
