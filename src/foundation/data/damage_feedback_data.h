#pragma once

#include <string>

#include "engine/content/asset.h"

/// The numbers that pop out of a health bar.
class DamageFeedbackData : public Asset {
public:
    /// Animator triggers.
    std::string DamageTakenTrigger;
    std::string DamageHealTrigger;
    float TimeToDestroy = 0;
    FIELDS(DamageTakenTrigger, DamageHealTrigger, TimeToDestroy)
};
