/*
 * Arms a shot, moves it and turns contacts into damage, pushes and callbacks. Nothing flies or
 * hits until SetProjectile has filled in the shot and set the ready flag. From then on OnFrame
 * drives the flight and the search for walls and breakables, while OnTriggerEnter hands colliders
 * to CheckCollision, which the variants override. They share Touch, which filters the victim and
 * shows the hit, and RaiseOnHit, which reports it.
 */
#include "abilities/projectiles/projectile.h"

#include <algorithm>

#include "arena/bushes/brush_interactable.h"
#include "arena/level/destructable_object.h"
#include "arena/level/level_obj_base.h"
#include "characters/movement/basic_movement.h"
#include "characters/orb_handler.h"
#include "characters/player_handler.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/objects/game_event.h"
#include "foundation/online_match.h"

REGISTER(Projectile)
REGISTER(KnockbackProjectile)
REGISTER(ShockProjectile)

namespace {

constexpr float kSparkLifeSpan = 1;
/// How many overlapping colliders a projectile looks at in a frame.
constexpr int kMostOverlaps = 2;

}  // namespace

void Projectile::Launch(const Caster& caster, const Shot& newShot) {
    SetSource(caster.Character());
    SetProjectile(newShot.speed, newShot.lifeSpan, caster.TeamID(), caster->IsClient(),
                  newShot.damage, newShot.color, newShot.onHit, nullptr, newShot.onPlayerKilled);
}

void Projectile::SetProjectile(float speed, float lifeSpan, int team, bool isByClient, float dmg,
                               Color color, Ref<GameEvent> onHit, KillCallback onEachHit,
                               KillCallback onPlayerKilledEvent) {
    // The values are matched by position, so their order must follow the members of Shot.
    shot = {speed, lifeSpan, dmg, color, onHit, std::move(onPlayerKilledEvent)};
    teamID = team;
    isClient = isByClient;
    onHitEvent = std::move(onEachHit);
    isProjectileReady = true;
    if (projectileVFX) {
        EffectManager::ChangeVFXColor(projectileVFX, color);
    }
    // The call is virtual, so a projectile that overrides it can start its life span later than
    // its launch.
    AutoDecay();
}

void Projectile::OnFrame() {
    if (isProjectileReady) {
        ProjectileUpdate();
    }
}

void Projectile::Fly() {
    // Speed is in units a second: at 10, a frame of 0.02 s moves it 0.2 units.
    entity->SetPosition(Position() + Forward() * (shot.speed * Time::Delta()));
}

void Projectile::ProjectileUpdate() {
    Fly();
    if (OnlineMatch::IsPlayingMulti()) {
        return;
    }
    const float radius = Get<SphereCollider>()->Radius();
    for (const Ref<Collider>& other :
         Physics::OverlapSphere(Position(), radius, LayerMask::All(), {kMostOverlaps, entity})) {
        if (const Ref<DestructableObject> breakable = other->Get<DestructableObject>()) {
            breakable->DestroyObject(nullptr, 0);
        }
        // Breaking an object does not by itself end the flight; an object of the wall type does.
        if (Combat::IsMapObject(*other->GetEntity(), ObjectTypeID::WALL)) {
            entity->Destroy();
        }
    }
}

void Projectile::OnTriggerEnter(Ref<Collider> other) {
    if (isProjectileReady && !OnlineMatch::IsPlayingMulti()) {
        CheckCollision(other);
    }
}

bool Projectile::CanHit(const PlayerHandler& character) const {
    return !character.OrbHandler()->IsSameTeam(teamID) && Combat::CanBeHit(character) &&
           Source != &character &&
           std::ranges::count(ignorePlayers, character.Id(), &AnyRef::Id) == 0;
}

Ref<PlayerHandler> Projectile::Touch(const Ref<Collider>& collider) const {
    // A missing result covers both a collider without a character and a character that CanHit
    // refuses, so callers need a single check. The spark is spawned only after both tests.
    const Ref<PlayerHandler> victim = collider->Get<PlayerHandler>();
    if (!victim || !CanHit(*victim)) {
        return nullptr;
    }
    EffectManager::SpawnVFXWithLifeSpan(hitsparkVFX, Position(), LookRotation(kForward), nullptr,
                                        kSparkLifeSpan);
    if (const Ref<BrushInteractable> hider = victim->Get<BrushInteractable>()) {
        hider->DoFadeInAnimWhenHit();
    }
    return victim;
}

void Projectile::RaiseOnHit(const PlayerHandler& victim) const {
    // One client on either side is enough. A bot that hits another bot raises nothing.
    if (shot.onHit && (isClient || victim.IsClient())) {
        shot.onHit->Raise();
    }
}

void Projectile::CheckCollision(Ref<Collider> other) {
    const Ref<PlayerHandler> victim = Touch(other);
    if (!victim) {
        return;
    }
    // The outcome of the damage picks the report: a knock-out goes to the kill callback, another
    // hit to the hit event. onHitEvent hears of both, and before either.
    const bool isKnockedOut = Combat::Damage(Source, *victim, shot.damage, 0);
    onHitEvent(victim);
    if (isKnockedOut) {
        shot.onPlayerKilled(victim);
    } else {
        RaiseOnHit(*victim);
    }
    Log::Warning(Format("target is client {0} {1} owner is client {2} {3}", victim->Name(),
                        victim->IsClient(), Source ? Source->Name() : "", isClient));
}

void KnockbackProjectile::CheckCollision(Ref<Collider> other) {
    const Ref<PlayerHandler> victim = Touch(other);
    if (!victim) {
        return;
    }
    const bool isKnockedOut =
        Combat::Damage(Source, *victim, shot.damage, knockbackData.stunDuration);
    // Only a victim still standing is pushed. The kill callback goes along with the push, and is
    // called directly below when the damage itself knocks the victim out.
    if (!isKnockedOut) {
        Combat::Push(*victim, knockbackData, shot.onPlayerKilled);
    }
    onHitEvent(victim);
    if (isKnockedOut) {
        shot.onPlayerKilled(victim);
    }
    RaiseOnHit(*victim);
}

void ShockProjectile::CheckCollision(Ref<Collider> other) {
    if (const Ref<PlayerHandler> victim = Touch(other)) {
        // Whatever this does to the victim's health, the shot's own kill callback is not called
        // here.
        victim->BasicMovement()->ReduceHealth(0, shot.damage, isClient, Source);
        onHitEvent(victim);
        RaiseOnHit(*victim);
    }
}
