#pragma once

#include "characters/character_part.h"

class ParticleSystem;

enum class EffectType { POISON, IMMOVABLE, KNOCKBACK, NONE };

/// A timed condition of a character, held by its `StatusHandler`.
class StatusEffect : public Object {
public:
    /// In game time.
    float effectEndTime = 0;
    KillCallback onPlayerKilled;
    const EffectType effectType;

    explicit StatusEffect(EffectType type = EffectType::NONE) : effectType(type) {}

    virtual void ApplyEffect(Ref<PlayerHandler>) {}
    /// Every frame while it is held.
    virtual void UpdateEffect(Ref<PlayerHandler>) {}
    /// Takes it away early.
    virtual void RemoveEffect(Ref<PlayerHandler>) {}
    /// Once, when its time is up.
    virtual void EndedEffect(Ref<PlayerHandler>) {}
    /// Another effect of its kind was turned away.
    virtual void Reset() {}
    virtual bool IsEffectEnded() const { return Time::Now() >= effectEndTime; }
};

/// The character cannot walk.
class ImmovableEffect : public StatusEffect {
public:
    explicit ImmovableEffect(float duration);
};

/// Damage at intervals. More poison only makes the first last longer.
class PoisonEffect : public StatusEffect {
public:
    PoisonEffect(float damage, float delay, float duration, Ref<ParticleSystem> hitVFX,
                 Ref<PlayerHandler> source, KillCallback onKilled);

    void UpdateEffect(Ref<PlayerHandler> player) override;
    void Reset() override { effectEndTime = Time::Now() + duration; }

private:
    float damage;
    float delayPerTick;
    float duration;
    float nextDamageTick;
    Ref<ParticleSystem> hitVFX;
    Ref<PlayerHandler> source;
};
