/*
 * Carries a cloud to a set distance from its origin and parks it there, while a separate timer
 * poisons enemies in range both in flight and at rest. SetPoisonProjectile supplies the distance
 * and timing that the per-frame update works from.
 */
#include "abilities/projectiles/poison_projectile.h"

#include "characters/player_handler.h"
#include "characters/status/status_handler.h"
#include "engine/content/register.h"
#include "engine/render/particle_system.h"
#include "foundation/online_match.h"

REGISTER(PoisonProjectile)

namespace {

constexpr float kPoisonRadius = 2;
constexpr float kSecondsBetweenChecks = 0.1F;

}  // namespace

void PoisonProjectile::SetPoisonProjectile(float travelDistance, Vec3 origin, float interval) {
    distance = travelDistance;
    originPos = origin;
    damageInterval = interval;
    nextTickTime = Time::Now() + interval;
}

void PoisonProjectile::ProjectileUpdate() {
    if (!isStartDecay) {
        Drift();
    }
    if (Time::Now() >= nextTickTime && !OnlineMatch::IsPlayingMulti()) {
        // Only the first check waits for the full interval. Later ones come every 0.1 s, so an
        // enemy who steps in is found quickly.
        nextTickTime = Time::Now() + kSecondsBetweenChecks;
        PoisonThoseNearby();
    }
}

void PoisonProjectile::Drift() {
    if (Distance(originPos, Position()) < distance) {
        Fly();
        return;
    }
    entity->SetPosition(originPos + Forward() * distance);
    isStartDecay = true;
    // The qualified call is needed: this class overrides AutoDecay with an empty body so that
    // arming the shot does not start its life span, and only the base version does.
    Projectile::AutoDecay();
}

void PoisonProjectile::PoisonThoseNearby() const {
    for (const Ref<PlayerHandler>& victim :
         Combat::CharactersWithin(Position(), kPoisonRadius, LayerMask::All())) {
        if (CanHit(*victim)) {
            victim->StatusHandler()->AddStatusEffects(
                std::make_shared<PoisonEffect>(shot.damage, damageInterval, shot.lifeSpan,
                                               hitsparkVFX, Source, shot.onPlayerKilled));
        }
    }
}
