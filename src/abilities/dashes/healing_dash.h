#pragma once

#include <set>

#include "abilities/dashes/dash.h"

class HealingDashSO : public DashSO {
public:
    /// On a healed ally.
    OptionalRef<ParticleSystem> healVFX;
    OptionalRef<ParticleSystem> enemyHealVFX;
    /// Seconds that the trail and the heal effect live: too short and a heal goes unnoticed, too
    /// long and the effects cover the fight.
    float healingDashVFXDuration = 0;
    float healVFXDuration = 1;
    FIELDS_WITH_BASE(DashSO, healVFX, enemyHealVFX, healingDashVFXDuration, healVFXDuration)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A dash that heals every ally and pushes every enemy it touches, each once. The amount healed
/// comes from the caster's stats, and the damage is the same at any distance.
class HealingDash : public Dash {
public:
    void AbilityEnd() override;
    void SetDataSO(Ref<AbilitySO> so) override;

private:
    void CheckCharacterCollision(const Hits& characterHits) override;
    void PlayDashVFX() override;

    bool IsBehindObstacle(const PlayerHandler& other) const;
    void Heal(PlayerHandler& ally);

    Ref<HealingDashSO> healingDashSO;
    std::set<ObjectId> collidedPlayers;
};
