/*
 * Turns the gas on by activating its object and off by stopping its particles, if there is any.
 */
#include "arena/level/spikes.h"

#include "engine/content/register.h"
#include "engine/render/particle_system.h"

REGISTER(LevelObjSpikes)

void LevelObjSpikes::EnableGasEffect() const {
    if (gasVFX) {
        gasVFX->GetEntity()->SetActive(true);
    }
}

void LevelObjSpikes::DisableGasEffect() const {
    if (gasVFX) {
        gasVFX->Stop();
    }
}
