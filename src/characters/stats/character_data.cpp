/*
 * Registers the character data types, and makes loading a healer fail unless its stats are of the
 * kind that has a healing range.
 */
#include "characters/stats/character_data.h"

#include <stdexcept>

#include "engine/content/register.h"
#include "engine/render/particle_system.h"
#include "foundation/objects/game_event.h"
#include "foundation/sound/sound_so.h"

REGISTER(CharacterData)
REGISTER(HealingCharacterData)

void HealingCharacterData::OnLoaded() {
    if (!baseStats.As<HealingStats>()) {
        throw std::invalid_argument("a healer's baseStats must be HealingStats");
    }
}
