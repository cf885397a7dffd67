#pragma once

#include <string>
#include <vector>

#include "abilities/abilities.h"

/// One character's voice line.
struct DashVO {
    std::string key;
    Ref<SfxSO> sfx;
    FIELDS(key, sfx)
};

class DashSO : public AbilitySO {
public:
    /// Seconds over the full range; a shorter dash takes its share of them. Too long and the dash
    /// is easy to step aside from; too short and it cannot be seen coming at all.
    float dashDuration = 0;
    Ease dashTweenType = Ease::Linear;
    Ref<WallKnockbackSO> knockbackSO;
    OptionalRef<ParticleSystem> dashVFX;
    OptionalRef<ParticleSystem> enemyDashVFX;
    /// Units that the dash's box sweeps sideways: too wide and it hits what it only passed, too
    /// narrow and it misses what it ran through. Only its first 0.5 units count as touching, so
    /// above that the dash reaches further to its left than to its right.
    float characterCollisionWidth = 0;
    /// Units: the radius of the look-ahead for walls. At the character's own radius or more, a wall
    /// alongside blocks the dash; too small and the dash ends inside a wall's edge.
    float obstacleCollisionWidth = 0;
    LayerMask characterLayer;
    LayerMask obstacleLayer;
    OptionalRef<SfxSO> DashSFX;
    std::vector<DashVO> VOList;
    OptionalRef<SfxSO> DashHitWallSFX;
    /// Factors of the damage, for a hit at the far end of the range and for one at its start. The
    /// wider apart, the more a dash from point-blank pays and one from afar does not; a maximum too
    /// high makes a dash at a neighbour a knock-out.
    float minDamageMultiplier = 0.2F;
    float maxDamageMultiplier = 2;
    bool isStopByFirstContact = true;
    FIELDS_WITH_BASE(AbilitySO, dashDuration, dashTweenType, knockbackSO, dashVFX, enemyDashVFX,
                     characterCollisionWidth, obstacleCollisionWidth, characterLayer, obstacleLayer,
                     DashSFX, VOList, DashHitWallSFX, minDamageMultiplier, maxDamageMultiplier,
                     isStopByFirstContact)

    const WallKnockbackData& Push() const { return knockbackSO->wallKnockback; }

    void InitializeAbility(AbilityHandler& handler) override;
    void OnLoaded() override;

    /// Shows the start of a dash on a character, and holds it, without moving it.
    void PlayDashEffect(Ref<BasicMovement> movement, Vec3 movePos) const;
    /// The dash's sound, and the caster's voice line if it has one.
    void PlaySounds(const Caster& caster) const;
};

/// A straight rush that stops short of walls. The first enemy it touches is pushed along, and hurt
/// the more the nearer it stood. Several other abilities are this one with a step replaced.
class Dash : public Abilities {
public:
    /// Set by the candy bonuses.
    float ForceMod = 1;

    bool Execute(Vec3 aim, bool isTap) override;
    void AbilityEnd() override;
    void SetDataSO(Ref<AbilitySO> so) override { dashSO = so.As<DashSO>(); }
    void AbilityStartEffect(Vec3 movePos) override;

    float GetAbilityDistance(float /*magnitude*/) const override { return Range(); }
    float GetAbilityDistanceWithWallCollision(Vec3 direction) const override;
    float GetAbilityWidth() const override { return dashSO->characterCollisionWidth; }
    float GetAbilityHeight() const override { return Range(); }

protected:
    void Init() override { ListenForInterruptions(); }
    void Interupted() override;

    /// Plays the dash on this device.
    virtual void DashTween(Vec3 movePos, float targetDistance);
    virtual void RotateModel(Vec3 movePos);
    virtual void PlayDashVFX();
    /// These two get what the caster touches, every frame of a cast.
    virtual void CheckCharacterCollision(const Hits& characterHits);
    virtual void CheckForWallCollision(const Hits& wallHits);

    /// The animation and the effect.
    void ShowDash();
    /// Sounds, turns and travels to `movePos`.
    void SetOff(Vec3 movePos, float targetDistance, Callback<> onArrival);
    float TravelTime(float distance) const;
    /// The damage for a victim that far from the start of the dash.
    float DamageTo(const PlayerHandler& victim) const;

    Ref<DashSO> dashSO;
    Ref<ParticleSystem> dashVFX;
    Vec3 direction{0};
    /// The dash has yet to hit its one enemy.
    bool isPlayerCollideReady = false;
    TweenId dashTweenID = 0;

private:
    void OnFrame() override;
    void Dashing(Vec3 targetDir);
    void CheckCollision();

    Vec3 dashStartPoint{0};
    bool playDashHitSFX = false;
};
