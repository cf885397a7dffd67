#pragma once

#include <string>

#include "characters/stats/ability_types.h"
#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "foundation/data/ability_values.h"

class AbilityHandler;
class SfxSO;
class Sprite;

/// The settings of one ability, shared by every character that has it and never changed in play.
/// Each family of abilities adds its tuning in a subclass, declared beside the ability.
class AbilitySO : public Asset {
public:
    Ref<AbilityValues> values;
    /// Where on the caster the ability's effect or projectile appears.
    Vec3 offset{0};
    /// The animator trigger of a cast; empty for none.
    std::string executeAnim = "SetTrap";
    OptionalRef<SfxSO> cdSfx;
    /// The icon on the ability's stick.
    OptionalRef<Sprite> abilitySprite;
    /// Names the ability to the server. One that the server does not know stays `NONE`.
    Ability abilityType = Ability::NONE;
    AbilityIndicatorType abilityIndicator = AbilityIndicatorType::NONE;
    ATKType atkType = ATKType::NORMAL;
    /// Spent charges come back one cooldown apart. With 0, the cooldown follows every cast's end.
    int maxCharges = 0;
    /// Auto-aim accepts allies too.
    bool isAutoTargetAlly = false;
    /// The caster cannot be pushed during the cast.
    bool isCCImmune = false;
    /// Pressing the stick casts at once, at the nearest enemy in front.
    bool isActivateOnHold = false;
    OptionalRef<SfxSO> abilitySFX;
    /// Only the local player hears it.
    OptionalRef<SfxSO> abilityRechargedSFX;
    FIELDS(values, offset, executeAnim, cdSfx, abilitySprite, abilityType, abilityIndicator,
           atkType, maxCharges, isAutoTargetAlly, isCCImmune, isActivateOnHold, abilitySFX,
           abilityRechargedSFX)

    /// Gives the handler's character this ability: `handler.Install<Dash>(this)`.
    virtual void InitializeAbility(AbilityHandler& /*handler*/) {}

    /// Blank rather than missing for an asset made without values.
    Ref<AbilityValues> Values() const;
    float Range() const { return values->range; }
    float CooldownDuration() const { return values->cooldown; }
};
