#pragma once

#include "characters/power_pack_type.h"
#include "engine/scene/component.h"

class LevelObjPack;
class Orb;
class OrbHandler;

/// What a character carries in the modes that have things picked up: orbs and power packs come
/// in, and a knock-out scatters them again through the handler's `DropAllOrb`.
namespace Carrying {

/// Both count at once; the object flies into the character and is then destroyed.
void AddOrb(OrbHandler& carrier, Ref<Orb> orb);
void AddPowerPack(OrbHandler& carrier, Ref<LevelObjPack> pack, float powerMultiplier,
                  PowerPackType type);
/// Scatters the orbs in Orb Rush and the power-ups in Battle Royale.
void DropAll(OrbHandler& carrier);

}  // namespace Carrying
