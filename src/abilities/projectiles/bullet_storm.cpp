/*
 * Speeds the caster up and fires bullets in random directions, spread evenly over the time of the
 * boost. Execute starts two routines: one takes the boost back when its time is up, the other
 * fires and then ends the cast. AbilityStartEffect gives the boost and the effects but fires no
 * bullets. The effects are kept in a list so that AbilityEnd can remove them early.
 */
#include "abilities/projectiles/bullet_storm.h"

#include <cmath>
#include <stdexcept>

#include "abilities/ability_settings.h"
#include "abilities/projectiles/projectile.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"

REGISTER(BulletStormSO)

namespace {

constexpr float kFullTurn = 360;
/// Seconds by which the effects outlast the boost, should nothing end the cast.
constexpr float kEffectGrace = 0.5F;
constexpr const char* kCastingFlag = "IsCasting";

}  // namespace

void BulletStormSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<BulletStorm>(this);
}

void BulletStormSO::OnLoaded() {
    // From 180 on, NextAngle could search forever: after a bullet at 180, no angle from 0 to 360
    // is further away than that.
    if (minAngleDifference >= kFullTurn / 2) {
        throw std::invalid_argument("minAngleDifference must be below 180");
    }
    if (!enemyBulletTemplate || !bulletKnockback) {
        throw std::invalid_argument("a storm needs enemyBulletTemplate and bulletKnockback");
    }
}

bool BulletStorm::Execute(Vec3 aim, bool) {
    return ExecuteInPlace([this, aim] {
        WindUp();
        bulletRoutine = StartRoutine(SpawnBullet(aim));
    });
}

void BulletStorm::AbilityStartEffect(Vec3) {
    WindUp();
    ShowStorm();
}

void BulletStorm::WindUp() {
    // An earlier boost's routine, if left running, would take the new boost away too soon.
    RemoveSpeedBuff();
    moveSpeedBuff = StartRoutine(MoveSpeedBuff());
    caster->anim->SetBool(kCastingFlag, true);
    PlayCastAnimation();
}

Routine BulletStorm::MoveSpeedBuff() {
    boost.Apply(caster.Movement(), bulletStormSO->speedIncreamentMultiplier);
    co_await Seconds(bulletStormSO->speedIncreamentDuration);
    boost.Remove(caster.Movement());
}

void BulletStorm::RemoveSpeedBuff() {
    StopRoutine(moveSpeedBuff);
    boost.Remove(caster.Movement());
}

Ref<ParticleSystem> BulletStorm::ShowStorm() {
    const float lifeSpan = bulletStormSO->speedIncreamentDuration + kEffectGrace;
    for (const Ref<ParticleSystem>& effect : bulletStormSO->ultimateVFX) {
        spawnedVFX.push_back(caster.Attach(effect, lifeSpan));
    }
    // The flare is added last and handed back, so that SpawnBullet can turn it with each shot.
    return spawnedVFX.emplace_back(caster.Attach(bulletStormSO->flareVFX, lifeSpan));
}

Routine BulletStorm::SpawnBullet(Vec3) {
    const BulletStormSO& so = *bulletStormSO;
    caster.Announce(so.FireSFX);
    const Ref<ParticleSystem> flare = ShowStorm();
    float angle = 0;
    for (int fired = 0; fired < so.bulletAmount; ++fired) {
        angle = NextAngle(angle);
        const Quat heading = AngleAxis(angle, kUp);
        if (flare) {
            flare->GetEntity()->SetRotation(heading);
        }
        Fire(caster.IsFriendly() ? so.bulletTemplate : so.enemyBulletTemplate, heading,
             so.bulletKnockback->wallKnockback, Damage() * so.damageMultiplier, kWhite);
        // 20 bullets over 4 seconds leave 0.2 seconds after each. With no bullets the loop is
        // never entered, so nothing is divided by zero.
        co_await Seconds(so.speedIncreamentDuration / static_cast<float>(so.bulletAmount));
    }
    AbilityEnd();
}

float BulletStorm::NextAngle(float previous) const {
    float angle = previous;
    // The first pass always draws, since the angle starts out equal to the previous one. A
    // negative minimum counts as 0, which still rules out the same angle twice running.
    while (std::abs(angle - previous) <= std::max(bulletStormSO->minAngleDifference, 0.0F)) {
        angle = Random::Range(0.0F, kFullTurn);
    }
    return angle;
}

void BulletStorm::Fire(const Ref<KnockbackProjectile>& bullet, Quat heading,
                       const WallKnockbackData& push, float damage, Color color) {
    const BulletStormSO& so = *bulletStormSO;
    if (so.onBulletStormShot && caster->IsClient()) {
        so.onBulletStormShot->Raise();
    }
    const Ref<KnockbackProjectile> fired = Instantiate(bullet, Position() + so.offset, heading);
    // The push follows the bullet's own heading, not the line from the caster to the victim.
    fired->SetKnockbackData(caster.PushAlong(fired->Forward(), push));
    fired->Launch(caster, {.speed = so.bulletSpeed,
                           .lifeSpan = so.lifeSpan,
                           .damage = Combat::Rounded(damage),
                           .color = color,
                           .onHit = so.onHit,
                           .onPlayerKilled = KillCredit()});
}

void BulletStorm::Interupted() {
    if (IsOnline()) {
        return;
    }
    RemoveSpeedBuff();
    // Otherwise the series would go on firing after the caster has been released.
    StopRoutine(bulletRoutine);
    ReleaseCaster();
}

void BulletStorm::AbilityEnd() {
    Abilities::AbilityEnd();
    for (const Ref<ParticleSystem>& effect : spawnedVFX) {
        // An effect may already have reached the end of its life span.
        if (effect) {
            effect->GetEntity()->Destroy();
        }
    }
    spawnedVFX.clear();
    caster->anim->SetBool(kCastingFlag, false);
    caster.Movement().FreezeRotation = false;
}
