/*
 * Implements the effects that hold a character in place and that poison it. Both fix their end
 * time when constructed, so the clock runs from then and not from being added to a handler. Poison
 * also paces its own ticks within the update of each frame.
 */
#include "characters/status/status_effect.h"

#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/player_handler_extension.h"
#include "foundation/effects/effect_manager.h"

namespace {

constexpr float kHitEffectSeconds = 1;

}  // namespace

ImmovableEffect::ImmovableEffect(float duration) : StatusEffect(EffectType::IMMOVABLE) {
    effectEndTime = Time::Now() + duration;
}

PoisonEffect::PoisonEffect(float damage, float delay, float duration, Ref<ParticleSystem> hitVFX,
                           Ref<PlayerHandler> source, KillCallback onKilled)
    : StatusEffect(EffectType::POISON),
      damage(damage),
      delayPerTick(delay),
      duration(duration),
      nextDamageTick(Time::Now() + delay),
      hitVFX(hitVFX),
      source(source) {
    effectEndTime = Time::Now() + duration;
    onPlayerKilled = std::move(onKilled);
}

void PoisonEffect::UpdateEffect(Ref<PlayerHandler> player) {
    if (Time::Now() < nextDamageTick) {
        return;
    }
    // Set before the invincibility check, so a tick that meets an invincible victim is lost, not
    // postponed.
    nextDamageTick = Time::Now() + delayPerTick;
    BasicMovement& victim = *player->BasicMovement();
    if (victim.IsInvincible) {
        return;
    }
    const bool isKnockedOut =
        victim.ReduceHealth(0, damage, PlayerHandlerExtension::GetIsLocalPlayer(source), source);
    EffectManager::SpawnVFXWithLifeSpan(hitVFX, player->Position(), Quat(1, 0, 0, 0), nullptr,
                                        kHitEffectSeconds);
    if (isKnockedOut) {
        onPlayerKilled(player);
        // Set after the callback, so even a `Reset` made there cannot prolong the poison; the
        // handler drops it in the same frame.
        effectEndTime = 0;
    }
}
