/*
 * Holds two area attacks. The meteor strikes in an endless routine, and each hit leaves a slow
 * with an end time, which the frame update applies and finally lifts. The shower registers its
 * damage source with everybody inside while the attack is on, and remembers them so that it can
 * withdraw the source later.
 */
#include "arena/level/meteors.h"

#include "arena/level/contacts.h"
#include "arena/level/hazards.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "foundation/effects/effect_manager.h"

REGISTER(LevelObjMeteor)
REGISTER(Mod_MeteorShower, &Mod_MeteorShower::BeginAttack, &Mod_MeteorShower::StopAttack)

namespace {
/// A slow wears off over its last second.
constexpr float kRecoverySeconds = 1;
}  // namespace

Routine LevelObjMeteor::Striking() {
    while (true) {
        EffectManager::SpawnVFXWithLifeSpan(channelingVFX, Position(), Rotation(), entity,
                                            channellingDuration);
        // The wait precedes the strike, so the warning is seen before the first one too.
        co_await Seconds(channellingDuration);
        Cue(*this, "Strike");
        for (const Ref<PlayerHandler>& victim :
             CharactersAmong(Physics::OverlapSphere(Position(), impactRadius, impactMask))) {
            HurtByHazard(*victim, dmgValue, isDmgPercentageType);
            Slow(victim);
        }
    }
}

void LevelObjMeteor::Slow(Ref<PlayerHandler> victim) {
    // One counter for each victim: a new hit replaces the old end time, so slows are renewed and
    // do not add up.
    std::erase_if(playerSlowCounters, [&](const auto& it) { return it.Player == victim; });
    playerSlowCounters.push_back({victim, Time::Now() + speedModDuration});
}

void LevelObjMeteor::OnFrame() {
    for (const PlayerSlowCounter& slow : playerSlowCounters) {
        if (slow.Player) {
            slow.Player->BasicMovement()->SetConstantSpeedMod(
                SpeedShare(slow.EndTime - Time::Now()));
        }
    }
    // Must follow the loop above: an expired slow gets one last pass there, in which `SpeedShare`
    // returns 1 and restores the speed.
    std::erase_if(playerSlowCounters, [](const auto& it) { return it.EndTime <= Time::Now(); });
}

float LevelObjMeteor::SpeedShare(float remaining) const {
    if (remaining <= 0) {
        return 1;
    }
    if (remaining > kRecoverySeconds) {
        return speedMod;
    }
    return Lerp(speedMod, 1.0F, Clamp01((speedModDuration - remaining) / speedModDuration));
}

void Mod_MeteorShower::SetColliderRadius(float rad) {
    radius = rad;
    col->SetRadius(rad);
}

void Mod_MeteorShower::StopAttack() {
    // Lowered first, so that no later trigger call registers anybody again. The handlers are then
    // released while `dotObj` is still at hand, before the shower goes.
    doDamage = false;
    ClearStunHandlerList();
    entity->Destroy();
}

void Mod_MeteorShower::ClearStunHandlerList() {
    for (const Ref<StunHandler>& health : std::exchange(stunHandlerList, {})) {
        // A character may have gone since it was listed.
        if (health) {
            health->RemoveDOTObject(dotObj);
        }
    }
}

void Mod_MeteorShower::OnTriggerStay(Ref<Collider> other) {
    // Works on staying, not entry, so those already inside when the attack begins are caught too.
    if (!doDamage || !other->HasTag("Player")) {
        return;
    }
    const Ref<StunHandler> health = other->Get<StunHandler>();
    if (std::ranges::count(stunHandlerList, health) == 0) {
        stunHandlerList.push_back(health);
    }
    health->AddDOTObject(dotObj, dotObj->DamagePercentage);
}

void Mod_MeteorShower::OnTriggerExit(Ref<Collider> other) {
    const Ref<StunHandler> health = other->Get<StunHandler>();
    // Only those listed were given the source, so only they have it withdrawn.
    if (health && std::erase(stunHandlerList, health) > 0) {
        health->RemoveDOTObject(dotObj);
    }
}
