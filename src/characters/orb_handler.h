#pragma once

#include <string>

#include "characters/character_part.h"
#include "foundation/objects/upward_link.h"

/// What a character picks up and scatters again at a knock-out: its team, what it holds, and
/// the screens of both. The orbs, which stand above the characters, do the taking and the throwing.
class OrbHandler : public CharacterPart {
public:
    /// Throws everything carried; the orbs connect it as the program starts.
    static inline constinit UpwardLink<void (*)(OrbHandler& carrier)> scatter{
        "what a knock-out scatters, in a program without the orbs"};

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

    int TeamID() const;
    bool IsSameTeam(int teamID) const;

    /// Scatters the orbs in Orb Rush and the power-ups in Battle Royale.
    void DropAllOrb();

    /// False shows the shield of invincibility, true hides it.
    void SetInvulnEffect(bool isCollectable);

private:
    void OnStart() override;
};
