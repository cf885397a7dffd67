#pragma once

#include <vector>

#include "abilities/abilities.h"

class GameEvent;
class KnockbackProjectile;

class BulletStormSO : public AbilitySO {
public:
    int bulletAmount = 0;
    /// Units a second and seconds; their product is the storm's reach. Too fast and a bullet cannot
    /// be dodged; too slow and everybody can. Too long a life and it hits from off the screen.
    float bulletSpeed = 0;
    float lifeSpan = 0;
    /// Seconds between the bullets of an aimed storm: too long and the victim walks out of the
    /// series, too short and it lands as one shot.
    float interval = 0;
    /// Degrees from one bullet to the next, at the least. Too small and bullets bunch up; from 180
    /// on no such angle may exist.
    float minAngleDifference = 45;
    /// A share added to the caster's speed for the duration in seconds, over which the bullets are
    /// spread as well. Too much and the caster cannot be caught; too long a duration and the
    /// bullets trickle out.
    float speedIncreamentMultiplier = 0.5F;
    float speedIncreamentDuration = 0;
    /// Each bullet's share of the ability's damage: times the number of bullets that find one
    /// victim, it is what the storm does to it. Too high and a storm at close range empties a
    /// whole bar of hit points; too low and the storm only pushes.
    float damageMultiplier = 0;
    Ref<KnockbackProjectile> bulletTemplate;
    OptionalRef<KnockbackProjectile> enemyBulletTemplate;
    OptionalRef<SfxSO> FireSFX;
    /// Raised by each of a player's shots, and by a hit that a player deals or takes.
    OptionalRef<GameEvent> onBulletStormShot;
    OptionalRef<GameEvent> onHit;
    std::vector<Ref<ParticleSystem>> ultimateVFX;
    /// Turns with every shot.
    OptionalRef<ParticleSystem> flareVFX;
    OptionalRef<WallKnockbackSO> bulletKnockback;
    /// Of an aimed storm's bullets.
    Color friendlyColor = kWhite;
    Color hostileColor{1, 0, 0, 1};
    FIELDS_WITH_BASE(AbilitySO, bulletAmount, bulletSpeed, lifeSpan, interval, minAngleDifference,
                     speedIncreamentMultiplier, speedIncreamentDuration, damageMultiplier,
                     bulletTemplate, enemyBulletTemplate, FireSFX, onBulletStormShot, onHit,
                     ultimateVFX, flareVFX, bulletKnockback, friendlyColor, hostileColor)

    void InitializeAbility(AbilityHandler& handler) override;
    void OnLoaded() override;
};

/// The caster runs faster for a while and sprays pushing bullets all around.
class BulletStorm : public Abilities {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void AbilityEnd() override;
    void SetDataSO(Ref<AbilitySO> so) override { bulletStormSO = so.As<BulletStormSO>(); }
    void AbilityStartEffect(Vec3 movePos) override;

    float GetAbilityDistance(float /*magnitude*/) const override { return Reach(); }
    float GetAbilityRadius() const override { return Reach(); }
    float GetAbilityHeight() const override { return Reach(); }
    float GetAbilityWidth() const override { return Range(); }

protected:
    /// Fires the whole series, and ends the cast.
    virtual Routine SpawnBullet(Vec3 aim);
    void Fire(const Ref<KnockbackProjectile>& bullet, Quat heading, const WallKnockbackData& push,
              float damage, Color color);

    Ref<BulletStormSO> bulletStormSO;

private:
    void Init() override { ListenForInterruptions(); }
    void Interupted() override;

    float Reach() const { return bulletStormSO->bulletSpeed * bulletStormSO->lifeSpan; }
    void WindUp();
    Routine MoveSpeedBuff();
    void RemoveSpeedBuff();
    /// Returns the flare.
    Ref<ParticleSystem> ShowStorm();
    float NextAngle(float previous) const;

    SpeedChange boost;
    RoutineId moveSpeedBuff = 0;
    RoutineId bulletRoutine = 0;
    std::vector<Ref<ParticleSystem>> spawnedVFX;
};
