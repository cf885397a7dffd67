#pragma once

#include <functional>
#include <string>

#include "characters/character_part.h"
#include "characters/power_pack_type.h"

class LevelObjPack;
class Orb;
class OrbCarrier;

/// Takes in what a character picks up, and scatters it again at a knock-out.
class OrbHandler : public CharacterPart {
public:
    /// Throws the possession with this index from a point.
    using DroppingDelegate = std::function<void(int, Vec3)>;

    /// Seconds between two things thrown when a knock-out scatters what was carried. Too long
    /// and a big load is still dribbling out after the respawn; at 0 all fly out in one frame as
    /// a clump.
    float dropInterval = 0.15F;
    std::string invulnVFX = "Invuln";
    /// The character neither takes nor drops anything.
    bool isOrbCollectDisabled = false;
    /// Shown in Orb Rush and in Battle Royale.
    OptionalRef<Entity> candyHUD;
    OptionalRef<Entity> powerPackHUD;
    FIELDS(dropInterval, invulnVFX, isOrbCollectDisabled, candyHUD, powerPackHUD)

    float OrbAttackMod = 1;
    float OrbDefenseMod = 1;

    Ref<OrbCarrier> MyOrbCarrier() const;
    int TeamID() const;
    bool IsSameTeam(int teamID) const;

    /// Both count at once; the object flies into the character and is then destroyed.
    void AddOrb(Ref<Orb> orb);
    void AddPowerPack(Ref<LevelObjPack> pack, float powerMultiplier, PowerPackType type);
    /// Scatters the orbs in Orb Rush and the power-ups in Battle Royale.
    void DropAllOrb();
    /// Throws an orb, or a new pack, to a random place that is short of the walls.
    void SpawnOrb(Ref<Entity> orbObject, Vec3 spawnPoint);
    void SpawnPowerPack(PowerPackType type, Vec3 point);

    /// False shows the shield of invincibility, true hides it.
    void SetInvulnEffect(bool isCollectable);

private:
    void OnStart() override;
    void AnimatePickup(Ref<Entity> taken);
    Routine DroppingPossession(int counts, Vec3 point, DroppingDelegate action, float interval);
};
