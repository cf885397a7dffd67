/*
 * Derives a character's damage, speed and health from its level and its power-up increments, and
 * gives access to the components beside it. A change of level or of a single stat ends in
 * `UpdatePlayerValue`, which works the values out anew from the base stats and passes the health
 * on to the stun handler. The component getters go through `Sibling`, which looks a component up
 * on first use.
 */
#include "characters/player_handler.h"

#include "characters/character_screens.h"
#include "characters/feedback/effect_handler.h"
#include "characters/movement/basic_movement.h"
#include "characters/orb_handler.h"
#include "characters/powerup_handler.h"
#include "characters/status/status_handler.h"
#include "characters/stun_handler.h"
#include "characters/team_member.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/physics/character_controller.h"
#include "engine/render/particle_system.h"

REGISTER(PlayerHandler)

namespace {

constexpr float kRegenInterval = 1;

// A Health pack reads as Defense on screen. The last return serves values that match no
// enumerator.
const char* PickupText(PowerPackType type) {
    switch (type) {
        case PowerPackType::Health:
            return "+1<sprite name=Defense>Defense";
        case PowerPackType::Attack:
            return "+1<sprite name=Attack>Attack";
        case PowerPackType::Speed:
            return "+1<sprite name=Speed>Speed";
        case PowerPackType::MAX:
            return "ERROR";
    }
    return "";
}

}  // namespace

// The component found is kept in the caller's own field. An empty result is not held on to: the
// next call searches again, so a component added later is still found.
template <class T>
Ref<T> PlayerHandler::Sibling(Ref<T>& kept) const {
    if (!kept) {
        kept = Get<T>();
    }
    return kept;
}

Ref<BasicMovement> PlayerHandler::BasicMovement() const {
    return Sibling(basicMovement);
}
Ref<OrbHandler> PlayerHandler::OrbHandler() const {
    return Sibling(orbHandler);
}
Ref<EffectHandler> PlayerHandler::EffectHandler() const {
    return Sibling(effectHandler);
}
Ref<StunHandler> PlayerHandler::StunHandler() const {
    return Sibling(stunHandler);
}
Ref<TeamMember> PlayerHandler::Team() const {
    return Sibling(team);
}
Ref<PowerupHandler> PlayerHandler::PowerupHandler() const {
    return Sibling(powerupHandler);
}
Ref<StatusHandler> PlayerHandler::StatusHandler() const {
    return Sibling(statusHandler);
}
Ref<CharacterController> PlayerHandler::CharacterController() const {
    return Sibling(characterController);
}
Ref<Collider> PlayerHandler::Col() const {
    return Sibling(col);
}

Ref<BaseStats> PlayerHandler::baseStats() const {
    return characterData ? characterData->baseStats : nullptr;
}

void PlayerHandler::InitializePlayer() {
    UpdatePlayerValue();
}

// Starts from the base stats each time instead of adding to the old values, so repeated calls do
// not pile up. Without stats it leaves everything as it was, and the getters called below rely on
// that check.
void PlayerHandler::UpdatePlayerValue() {
    const Ref<BaseStats> stats = baseStats();
    if (!stats) {
        return;
    }
    NormalAttackDamage = GetAbilityDamage(ATKType::NORMAL);
    SuperAttackDamage = GetAbilityDamage(ATKType::SUPER);
    MoveSpeed = stats->GetSpeed(level + moveSpeedRatingIncrement, characterData->moveSpeedRating());
    StunHandler()->SetPlayerData(GetHealthPoint(), stats->hpReplenishDuration, kRegenInterval,
                                 stats->hpReplenishPerSecond);
}

void PlayerHandler::SetPlayerLevel(float newLevel) {
    level = newLevel;
    UpdatePlayerValue();
}

void PlayerHandler::UpdatePlayerStats(PowerPackType type, float value) {
    if (type == PowerPackType::Speed) {
        moveSpeedRatingIncrement += value;
    } else if (type == PowerPackType::Attack) {
        // One attack pack raises the normal and the super attack alike.
        normalAttackRatingIncrement += value;
        superAttackRatingIncrement += value;
    } else if (type == PowerPackType::Health) {
        healthRatingIncrement += value;
    }
    UpdatePlayerValue();
}

// Changes the increments alone; damage, speed and health follow at the next `UpdatePlayerValue`.
void PlayerHandler::UpdateAllPlayerStats(float value) {
    healthRatingIncrement += value;
    moveSpeedRatingIncrement += value;
    normalAttackRatingIncrement += value;
    superAttackRatingIncrement += value;
}

// The screen and the popup are for the local player; the power-up itself is passed on for every
// character.
void PlayerHandler::IncreasePowerPack(float amount, PowerPackType type) {
    if (StunHandler()->isLocalPlayer) {
        CharacterScreens::Show(&CharacterScreens::powerUpTaken, type, amount);
        PowerupHandler()->DisplayPopup(PickupText(type));
    }
    PowerupHandler()->IncreasePowerUp(type, amount);
}

// Increments count as extra levels: at level 3 with an attack increment of 2, the damage is looked
// up for level 5. Types other than `SUPER` share the normal attack's rating and increment.
float PlayerHandler::GetAbilityDamage(ATKType type) const {
    if (type == ATKType::SUPER) {
        return baseStats()->GetSuperAttack(level + superAttackRatingIncrement,
                                           characterData->superAttackRating());
    }
    return baseStats()->GetAttackDamage(type, level + normalAttackRatingIncrement,
                                        characterData->normalAttackRating());
}

float PlayerHandler::GetHealthPoint() const {
    return baseStats()->GetHealth(level + healthRatingIncrement, characterData->healthRating());
}

// Meant for characters whose data is `HealingCharacterData` and whose stats are `HealingStats`;
// both casts are taken to succeed. The level goes in without increments, so power-ups do not
// strengthen healing.
float PlayerHandler::GetHealingAmount(ATKType type) const {
    const Ref<HealingCharacterData> healer = characterData.As<HealingCharacterData>();
    const float rating =
        type == ATKType::SUPER ? healer->superHealingRating : healer->healingRating;
    return baseStats().As<HealingStats>()->GetHealing(level, rating);
}

void PlayerHandler::SetMeshesActive(bool isActive) {
    for (const Ref<Entity>& mesh : meshes) {
        if (mesh) {
            mesh->SetActive(isActive);
        }
    }
}
