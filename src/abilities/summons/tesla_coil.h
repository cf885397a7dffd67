#pragma once

#include "abilities/abilities.h"

class GameEvent;
class TeslaCoilTower;

class TeslaCoilSO : public AbilitySO {
public:
    Ref<TeslaCoilTower> teslaCoilTemplate;
    /// What a tower cannot land in.
    LayerMask obstacleMask;
    /// Units kept clear of walls where the tower lands: too wide and it lands short of open
    /// ground, too narrow and it stands inside a wall's edge.
    float wallCollisionWidth = 0;
    /// The throw: its seconds, its height in units, the seconds of its rise, and their eases. A
    /// slow throw can be seen landing and avoided; a high one leaves the camera's view.
    float deployDuration = 0;
    float tweenHeight = 0;
    float upTweenDuration = 0;
    Ease distanceEase = Ease::Linear;
    Ease upEase = Ease::Linear;
    Ease downEase = Ease::Linear;

    /// Seconds that a tower stands, and the units of its reach. Too long or wide and a tower closes
    /// off part of the arena; too short or narrow and it strikes nobody.
    float lifeSpan = 0;
    float detectionRadius = 0;
    /// Seconds between two strikes at one enemy, and before the first: shorter strikes more often,
    /// and below the stun it holds a victim for good.
    float strikingDelay = 0;
    /// Seconds that a struck enemy stays stunned. At or above `strikingDelay` a victim in reach is
    /// held for good; much below about 0.3 the strike only slows it.
    float stunDuration = 0;
    /// A factor of the ability's damage for each strike. Counts twice: once at the throw, and once
    /// in the tower. Too high and a tower knocks out whoever lingers beside it in a few strikes;
    /// too low and it is only a nuisance to walk past.
    float damageMultiplier = 0;
    /// Raised when a player is struck.
    OptionalRef<GameEvent> onHit;

    /// The first two take the colour of the tower's side.
    OptionalRef<ParticleSystem> spawnVFX;
    OptionalRef<ParticleSystem> loopVFX;
    OptionalRef<ParticleSystem> destroyVFX;
    Color friendlyColor{0, 0, 1, 1};
    Color hostileColor{1, 0, 0, 1};
    FIELDS_WITH_BASE(AbilitySO, teslaCoilTemplate, obstacleMask, wallCollisionWidth, deployDuration,
                     tweenHeight, upTweenDuration, distanceEase, upEase, downEase, lifeSpan,
                     detectionRadius, strikingDelay, stunDuration, damageMultiplier, onHit,
                     spawnVFX, loopVFX, destroyVFX, friendlyColor, hostileColor)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// Throws a tower, over walls too, in place of the caster's last one. A tap drops it on the spot.
class TeslaCoil : public Abilities {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void SetDataSO(Ref<AbilitySO> so) override { teslaCoilSO = so.As<TeslaCoilSO>(); }
    void AbilityStartEffect(Vec3 /*movePos*/) override { PlayCastAnimation(); }

    float GetAbilityDistance(float magnitude) const override {
        return Clamp01(magnitude) * Range();
    }
    float GetAbilityRadius() const override { return teslaCoilSO->detectionRadius; }
    float GetAbilityHeight() const override { return Range(); }

private:
    Routine DeployTeslaCoil(Vec3 aim, bool isTap);
    void TweenTeslaCoil(Vec3 landing);

    Ref<TeslaCoilSO> teslaCoilSO;
    Ref<TeslaCoilTower> currTower;
};
