/*
 * Arms a bomb, waits out its delay, then shows the blast and removes the bomb. SetTrap stores
 * everything the fuse needs before starting it, and the hits are worked out once, at the moment of
 * the blast.
 */
#include "abilities/traps/timer_trap.h"

#include "abilities/dashes/bullet_dash.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/online_match.h"
#include "foundation/sound/sound_so.h"

REGISTER(TimerTrap)

void TimerTrap::SetTrap(float damage, Color indicatorColor, Ref<BulletDashSO> bulletDashSO,
                        Ref<PlayerHandler> trapOwner, KillCallback onPlayedKilled) {
    settings = bulletDashSO;
    owner = trapOwner;
    onKilled = std::move(onPlayedKilled);
    blastDamage = Combat::Rounded(settings->bombDamageMultiplier * damage);
    // The marker is one unit across, so a radius of 3 needs a scale of 6.
    indicator->GetEntity()->SetLocalScale(Vec3(2 * settings->explodeRadius));
    EffectManager::ChangeVFXColorIncludeChilds(indicator, indicatorColor);
    StartRoutine(Fuse());
}

Routine TimerTrap::Fuse() {
    co_await Seconds(settings->delayDuration);
    EffectManager::SpawnVFXWithLifeSpan(explodeVFX, Position(), Rotation(), nullptr, vfxDuration);
    if (explodeSFX) {
        explodeSFX->Play3DSound(Position());
    }
    anim->SetTrigger("explode");
    // The owner may be gone by the time the fuse ends, and then the blast is only shown. In an
    // online match no hits are worked out here either.
    if (owner && !OnlineMatch::IsPlayingMulti()) {
        CheckHit();
    }
    co_await EndOfFrame();
    entity->Destroy();
}

void TimerTrap::CheckHit() const {
    const Caster bomber(owner);
    for (const Ref<PlayerHandler>& victim :
         Combat::CharactersWithin(Position(), settings->explodeRadius, settings->detectionMask)) {
        if (!bomber.CanHit(*victim)) {
            continue;
        }
        // A kill is reported and gets no push; the loop goes on to the next victim.
        if (Combat::Damage(owner, *victim, blastDamage, 0)) {
            onKilled(victim);
            continue;
        }
        // Points away from the bomb, not from its owner.
        const Vec3 outwards = Normalized(victim->Position() - Position());
        Combat::Push(*victim, bomber.PushAlong(outwards, settings->bombKnockbackSO->wallKnockback),
                     nullptr);
    }
}
