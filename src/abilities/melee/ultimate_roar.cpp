/*
 * Adds to the gauge whenever the caster's movement raises its charge event, as a smash that lands
 * does.
 */
#include "abilities/melee/ultimate_roar.h"

#include "abilities/ability_settings.h"
#include "characters/movement/basic_movement.h"

REGISTER(UltimateSO)

void UltimateSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<UltimateRoar>(this);
}

void UltimateRoar::Init() {
    caster.Movement().OnUltimateCharges.Add(this, &UltimateRoar::ChargeUp);
}
