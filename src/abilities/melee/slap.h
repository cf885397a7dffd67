#pragma once

#include "abilities/melee/melee_ability.h"

class SlapSO : public AbilitySO {
public:
    /// Seconds from the swing to the waking: too long and the stunned ally is walled again first,
    /// too short and the swing cannot be seen.
    float slappingDelay = 0.5F;
    FIELDS_WITH_BASE(AbilitySO, slappingDelay)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A passive: slaps awake any stunned character within reach, whatever its team.
class Slap : public MeleeAbility {
public:
    void SetDataSO(Ref<AbilitySO> so) override { slapSO = so.As<SlapSO>(); }

private:
    void OnFrame() override;
    Routine Slapping(Ref<BasicMovement> target);

    Ref<SlapSO> slapSO;
};
