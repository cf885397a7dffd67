/*
 * Turns an orb count into a multiplier and applies it to one property of a character. The kinds of
 * stat share the table lookup in `Modifier` and differ in where the result goes. Attack, defense,
 * move speed and cooldown assign the value instead of multiplying it in, so applying a new count
 * replaces the old effect.
 */
#include "arena/orbs/orb_stats.h"

#include "arena/orbs/orb.h"
#include "characters/character_casts.h"
#include "characters/movement/basic_movement.h"
#include "characters/orb_handler.h"
#include "characters/player_handler.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"

REGISTER(OrbModData)
REGISTER(OrbStats)
REGISTER(OrbAttack)
REGISTER(OrbDefense)
REGISTER(OrbMoveSpeed)
REGISTER(OrbCooldown)
REGISTER(OrbForce)

Ref<OrbTemplate> OrbStats::Init(Ref<Entity> parent) const {
    return Instantiate(orbTemplate->GetEntity(), parent)->Get<OrbTemplate>();
}

float OrbStats::GetModificationValue(int orbCount) const {
    const std::vector<float>& values = orbModData->modValues;
    // The table starts at one orb, hence the shift by 1. A count below 1 or past the end gives 0,
    // not the nearest entry.
    return orbCount >= 1 && orbCount <= std::ssize(values) ? values[orbCount - 1] : 0;
}

float OrbStats::Modifier(int orbCount) const {
    const std::vector<float>& values = orbModData->modValues;
    // One orb or none, or an empty table, is neutral. Larger counts are capped at the last entry:
    // with values of 1, 1.2 and 1.5, 2 orbs give 1.2 and 5 give 1.5.
    if (orbCount <= 1 || values.empty()) {
        return 1;
    }
    return GetModificationValue(std::min(orbCount, int(values.size())));
}

void OrbAttack::ApplyModification(Ref<PlayerHandler> player, int orbCount) const {
    player->OrbHandler()->OrbAttackMod = Modifier(orbCount);
}

void OrbDefense::ApplyModification(Ref<PlayerHandler> player, int orbCount) const {
    player->OrbHandler()->OrbDefenseMod = Modifier(orbCount);
}

void OrbMoveSpeed::ApplyModification(Ref<PlayerHandler> player, int orbCount) const {
    player->BasicMovement()->OrbMoveSpeedMod = Modifier(orbCount);
}

void OrbCooldown::ApplyModification(Ref<PlayerHandler> player, int orbCount) const {
    player->CooldownMod = Modifier(orbCount);
}

void OrbForce::ApplyModification(Ref<PlayerHandler> player, int orbCount) const {
    CharacterCasts::link->setDashForce(*player, Modifier(orbCount));
}
