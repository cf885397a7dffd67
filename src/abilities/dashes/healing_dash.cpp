/*
 * Replaces the character contact of Dash: allies are healed, enemies struck and pushed, and
 * collidedPlayers keeps each to one contact per cast. Movement, walls and interruption stay with
 * Dash, whose one-enemy flag is not consulted here.
 */
#include "abilities/dashes/healing_dash.h"

#include "abilities/ability_settings.h"
#include "characters/player_handler.h"
#include "characters/player_handler_extension.h"
#include "characters/stun_handler.h"

REGISTER(HealingDashSO)

void HealingDashSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<HealingDash>(this);
}

void HealingDash::SetDataSO(Ref<AbilitySO> so) {
    // Dash keeps its own reference to the same data and reads it in its steps, so both have to be
    // set.
    Dash::SetDataSO(so);
    healingDashSO = so.As<HealingDashSO>();
}

void HealingDash::CheckCharacterCollision(const Hits& characterHits) {
    for (const Ref<PlayerHandler>& other : Combat::CharactersIn(characterHits)) {
        // The insertion comes last on purpose: someone skipped as unhittable or behind an obstacle
        // is not marked, and can be reached in a later frame.
        if (!Combat::CanBeHit(*other) || IsBehindObstacle(*other) ||
            !collidedPlayers.insert(other.Id()).second) {
            continue;
        }
        if (caster.IsAlly(*other)) {
            Heal(*other);
        } else {
            const WallKnockbackData& push = dashSO->Push();
            Strike(other, Damage(), push.stunDuration, caster.PushAlong(direction, push));
        }
        if (dashSO->isStopByFirstContact) {
            Interupted();
            // Without the return, the loop would go on healing and striking from the list already
            // gathered after the caster's release.
            return;
        }
    }
}

bool HealingDash::IsBehindObstacle(const PlayerHandler& other) const {
    // The ray is as long as the contact width, so tuning that width changes this test as well.
    return Physics::Raycast(Position(), other.Position() - Position(),
                            dashSO->characterCollisionWidth, dashSO->obstacleLayer)
        .has_value();
}

void HealingDash::Heal(PlayerHandler& ally) {
    const HealingDashSO& so = *healingDashSO;
    ally.StunHandler()->RegenHP(caster->GetHealingAmount(AttackType()),
                                PlayerHandlerExtension::GetIsLocalPlayer(caster.Character()));
    AttachEffect(ally, caster.ForSide(so.healVFX, so.enemyHealVFX), so.healVFXDuration);
}

void HealingDash::PlayDashVFX() {
    const HealingDashSO& so = *healingDashSO;
    caster.Attach(caster.ForSide(so.dashVFX, so.enemyDashVFX), so.healingDashVFXDuration);
}

void HealingDash::AbilityEnd() {
    Dash::AbilityEnd();
    // Characters still listed here would be passed over by the next cast.
    collidedPlayers.clear();
}
