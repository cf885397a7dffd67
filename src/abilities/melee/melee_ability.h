#pragma once

#include "abilities/abilities.h"

/// A summoned helper's blow: it holds the caster until a routine ends it. Nothing interrupts that
/// but the helper being taken off the field, which ends its routines.
class MeleeAbility : public Abilities {
private:
    void OnDisable() override {
        if (IsCasting) {
            ReleaseCaster();
        }
    }
};
