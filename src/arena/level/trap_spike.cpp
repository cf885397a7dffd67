/*
 * Runs the trap as a loop of callbacks: wait, rise, strike, stand, sink, and wait again. Each step
 * schedules the next, so InitLevelObj starts the loop just once; a further call to a step would
 * run a second loop beside it.
 */
#include "arena/level/trap_spike.h"

#include "arena/level/contacts.h"
#include "arena/level/hazards.h"
#include "characters/player_handler.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "engine/scene/tween.h"

REGISTER(LevelObjTrapSpike)

void LevelObjTrapSpike::InitLevelObj() {
    if (hitBox) {
        hitBox->isPercentageBase = isPercentageBase;
        hitBox->damageAmount = damageAmount;
    }
    Rest();
}

void LevelObjTrapSpike::Rest() {
    SetHitBoxActive(false);
    Tween::After(startDelayDuration, {this, &LevelObjTrapSpike::SpikeStart});
}

void LevelObjTrapSpike::SpikeStart() {
    Cue(*this, "Rise");
    Tween::MoveLocal(spikeObj, kUp * upOffset, startDuration)
        .OnComplete({this, &LevelObjTrapSpike::SpikeIdle});
}

// The overlap strikes once at those already standing there, and the hit box covers later arrivals.
// The query takes half extents, so a scale of 2 reaches 1 to each side.
void LevelObjTrapSpike::SpikeIdle() {
    Tween::After(idleDuration, {this, &LevelObjTrapSpike::ResetSpike});
    SetHitBoxActive(true);
    for (const Ref<PlayerHandler>& victim :
         CharactersAmong(Physics::OverlapBox(Position(), entity->LocalScale() / 2.0F, hitMask))) {
        HurtByHazard(*victim, damageAmount, isPercentageBase);
    }
}

void LevelObjTrapSpike::ResetSpike() {
    Tween::MoveLocal(spikeObj, kUp * downOffset, resetDuration)
        .OnComplete({this, &LevelObjTrapSpike::Rest});
}

void LevelObjTrapSpike::SetHitBoxActive(bool isActive) {
    if (hitBox) {
        hitBox->GetEntity()->SetActive(isActive);
    }
}
