#pragma once

#include "abilities/abilities.h"

class BooNormalSO : public AbilitySO {
public:
    /// Added to the caster's speed while it is faded, as a share (0.6 is 60% faster). Too much and
    /// a faded Boo cannot be caught or aimed at.
    float speedIncrementPercentage = 0;
    /// Units: the radius within which it bumps into an enemy. Too wide and it scares those it only
    /// passed; too narrow and it slips by its target.
    float characterCollisionWidth = 0;
    /// Seconds until the scare, if it bumps into nobody: too long and Boo roams unseen, too short
    /// and it cannot reach anybody.
    float invisibleDuration = 0;
    /// Units of the scare's reach: too wide and there is no stepping out of it, too narrow and
    /// only the one bumped into is hit.
    float impactRadius = 0;
    /// Seconds of the fade, and the opacity, from 0 to 1, that the caster's own side and the
    /// others see it at. Too high for the others and the fade hides nothing; near 0 for its own
    /// side and they lose track of their Boo.
    float fadeDuration = 0;
    float fadeOpacity = 0;
    float enemyFadeOpacity = 0;
    LayerMask characterLayer;
    LayerMask obstacleLayer;
    Ref<WallKnockbackSO> knockbackSO;
    /// Of the scare.
    OptionalRef<ParticleSystem> vfx;
    OptionalRef<ParticleSystem> enemyVfx;
    /// Seconds that the scare's effect lives.
    /// Shorter than the effect and it is cut off mid-play; longer does no harm but keeps a spent
    /// object about.
    float vfxDuration = 0;
    FIELDS_WITH_BASE(AbilitySO, speedIncrementPercentage, characterCollisionWidth,
                     invisibleDuration, impactRadius, fadeDuration, fadeOpacity, enemyFadeOpacity,
                     characterLayer, obstacleLayer, knockbackSO, vfx, enemyVfx, vfxDuration)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// An ambush: the caster fades, fast and invincible, and scares away every enemy around it when it
/// bumps into one or its time runs out.
class BooNormal : public Abilities {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void SetDataSO(Ref<AbilitySO> settings) override { so = settings.As<BooNormalSO>(); }
    void AbilityStartEffect(Vec3 movePos) override;
    void AbilityEndEffect() override;
    float GetAbilityDistance(float /*magnitude*/) const override { return so->impactRadius; }
    float GetAbilityRadius() const override { return so->impactRadius; }

private:
    void Init() override { ListenForKnockOut(); }
    void Interupted() override;
    void OnFrame() override;

    Routine Invisible();
    void Impact();
    void Reappear();
    bool IsOnLocalPlayersSide() const;
    void ShowBotRing(bool isShown) const;

    Ref<BooNormalSO> so;
    SpeedChange boost;
    RoutineId abilityRoutine = 0;
};
