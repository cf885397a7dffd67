#pragma once

#include "abilities/abilities.h"

class UltimateSO : public AbilitySO {
public:
    /// Charges. Nothing in a match reads them.
    float maxCharge = 0;
    float chargesPerAction = 0;
    FIELDS_WITH_BASE(AbilitySO, maxCharge, chargesPerAction)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A passive gauge that every landed smash adds to, without a bound. Nothing spends it.
class UltimateRoar : public Abilities {
public:
    void SetDataSO(Ref<AbilitySO> so) override { ultimateSO = so.As<UltimateSO>(); }
    float GetCDAmount() const override { return ultimateSO->maxCharge; }
    float GetCurrAmount() const override { return currCharges; }

private:
    void Init() override;
    void ChargeUp() { currCharges += ultimateSO->chargesPerAction; }

    Ref<UltimateSO> ultimateSO;
    float currCharges = 0;
};
