/*
 * Fires a fixed number of bullets one after another along a single aim, then ends the ability once
 * the last bullet's interval has passed.
 */
#include "abilities/projectiles/kb_bullet_storm.h"

#include "abilities/ability_settings.h"
#include "abilities/projectiles/projectile.h"

REGISTER(KBBulletStormSO)

void KBBulletStormSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<KBBulletStorm>(this);
}

void KBBulletStorm::SetDataSO(Ref<AbilitySO> so) {
    BulletStorm::SetDataSO(so);
    kbBulletStormSO = so.As<KBBulletStormSO>();
}

Routine KBBulletStorm::SpawnBullet(Vec3 aim) {
    const KBBulletStormSO& so = *kbBulletStormSO;
    const auto bullets = static_cast<float>(so.bulletAmount);
    caster.Play(so.FireSFX);
    for (const Ref<ParticleSystem>& effect : so.ultimateVFX) {
        caster.Attach(effect, so.interval * bullets);
    }
    for (int fired = 0; fired < so.bulletAmount; ++fired) {
        // The ability's damage is split evenly over the series: with 5 bullets and a Damage() of
        // 100, each bullet carries 20.
        Fire(so.bulletTemplate, LookRotation(WithY(aim)), so.knockback, Damage() / bullets,
             caster.ForSide(so.friendlyColor, so.hostileColor));
        co_await Seconds(so.interval);
    }
    AbilityEnd();
}
