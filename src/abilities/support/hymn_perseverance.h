#pragma once

#include "abilities/abilities.h"

class HymnPerseveranceSO : public AbilitySO {
public:
    /// Units: half the beam's width. Too wide and it heals and washes away half the arena; too
    /// narrow and it misses those it was aimed at.
    float healingRadius = 0;
    LayerMask characterMask;
    /// Its distance is ignored: enemies are washed to the beam's end.
    Ref<WallKnockbackSO> knockbackData;
    bool wallKnockbackDisable = false;

    /// On a healed ally.
    OptionalRef<ParticleSystem> healVFX;
    OptionalRef<ParticleSystem> enemyHealVFX;
    /// Seconds that the heal's effect lives: too short and a heal goes unnoticed.
    float healVFXDuration = 0;
    /// The beam, made for a half width and a length of 3; it is scaled to the real ones.
    OptionalRef<ParticleSystem> healingVFX;
    OptionalRef<ParticleSystem> enemyHealingVFX;
    /// Seconds that the beam shows: too short and nobody sees where it went, too long and it hides
    /// the fight.
    float healingVFXDuration = 0;
    /// Of a beam that the server echoes.
    Color friendlyColor{0, 0, 1, 1};
    Color hostileColor{1, 0, 0, 1};
    FIELDS_WITH_BASE(AbilitySO, healingRadius, characterMask, knockbackData, wallKnockbackDisable,
                     healVFX, enemyHealVFX, healVFXDuration, healingVFX, enemyHealingVFX,
                     healingVFXDuration, friendlyColor, hostileColor)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A beam, through walls too, that heals the caster's team and washes enemies to its far end.
class HymnPerseverance : public Abilities {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void AbilityEnd() override;
    void SetDataSO(Ref<AbilitySO> so) override { hymnSO = so.As<HymnPerseveranceSO>(); }
    void AbilityStartEffect(Vec3 direction) override;

    float GetAbilityDistance(float /*magnitude*/) const override { return Range(); }
    float GetAbilityDistanceWithWallCollision(Vec3 /*direction*/) const override {
        return GetAbilityHeight();
    }
    float GetAbilityWidth() const override { return hymnSO->healingRadius; }
    float GetAbilityHeight() const override { return 2 * hymnSO->healingRadius + SweepLength(); }

private:
    /// Between the centres of the beam's two round ends.
    float SweepLength() const;
    Routine HealingRay(Vec3 direction);
    void Heal(const PlayerHandler& ally) const;
    void WashAway(Ref<PlayerHandler> enemy, Vec3 direction);
    Ref<ParticleSystem> ShowBeam(Vec3 direction) const;

    Ref<HymnPerseveranceSO> hymnSO;
};
