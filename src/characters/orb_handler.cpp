/*
 * Shows the display for what the selected mode lets characters carry, compares teams, hands a
 * knock-out's scattering to the connected orbs and switches the invincibility shield.
 */
#include "characters/orb_handler.h"

#include "characters/feedback/effect_handler.h"
#include "characters/mode_rules.h"
#include "characters/player_handler.h"
#include "characters/team_member.h"
#include "engine/content/register.h"
#include "engine/core/log.h"

REGISTER(OrbHandler)

void OrbHandler::OnStart() {
    const ModeRules::Pickup carried = ModeRules::Selected().Carried();
    if (candyHUD) {
        candyHUD->SetActive(carried == ModeRules::Pickup::Orb);
    }
    if (powerPackHUD) {
        powerPackHUD->SetActive(carried == ModeRules::Pickup::PowerPack &&
                                !PlayerHandler()->isMinorCharacter);
    }
}

// Needs a team to be present; `IsSameTeam` checks for one before coming here.
int OrbHandler::TeamID() const {
    return PlayerHandler()->Team()->TeamId();
}

bool OrbHandler::IsSameTeam(int teamID) const {
    if (!PlayerHandler()->Team()) {
        Log::Warning("null == orbCarrier");
        return false;
    }
    return TeamID() == teamID;
}

void OrbHandler::DropAllOrb() {
    scatter(*this);
}

void OrbHandler::SetInvulnEffect(bool isCollectable) {
    // The flag speaks of collecting, so it runs opposite to the shield: collectable means the
    // effect goes off.
    if (isCollectable) {
        PlayerHandler()->EffectHandler()->DeactivateVFXWithKey(invulnVFX);
    } else {
        PlayerHandler()->EffectHandler()->ActivateVFXWithKey(invulnVFX);
    }
}
