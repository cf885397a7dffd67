#pragma once

#include "abilities/abilities.h"

class BooNormalSO : public AbilitySO {
public:
    /// Added to the caster's speed while it is faded.
    float speedIncrementPercentage = 0;
    /// The radius within which it bumps into an enemy.
    float characterCollisionWidth = 0;
    /// Seconds until the scare, if it bumps into nobody.
    float invisibleDuration = 0;
    float impactRadius = 0;
    float fadeDuration = 0;
    /// As the caster's own side sees it, and as the others do.
    float fadeOpacity = 0;
    float enemyFadeOpacity = 0;
    LayerMask characterLayer;
    LayerMask obstacleLayer;
    Ref<WallKnockbackSO> knockbackSO;
    /// Of the scare.
    OptionalRef<ParticleSystem> vfx;
    OptionalRef<ParticleSystem> enemyVfx;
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
