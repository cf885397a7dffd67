/*
 * Spawns copies of particle effects, replays and recolours existing ones, and moves travelling
 * ones towards their targets. The spawning functions all go through SpawnVFX, which copies the
 * template and plays the copy. SpawnVFXTowardTarget also records its copy with the instance that
 * OnStart sets, and OnFrame moves the recorded copies and destroys them when their time is up.
 */
#include "foundation/effects/effect_manager.h"

#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"

REGISTER(EffectManager)

Ref<ParticleSystem> EffectManager::SpawnVFX(Ref<ParticleSystem> vfx, Vec3 position, Quat rotation,
                                            Ref<Entity> parent) {
    if (!vfx) {
        return nullptr;
    }
    const Ref<ParticleSystem> copy = Instantiate(vfx, position, rotation, parent);
    PlayVFX(copy);
    return copy;
}

Ref<ParticleSystem> EffectManager::SpawnVFXWithLifeSpan(Ref<ParticleSystem> vfx, Vec3 position,
                                                        Quat rotation, Ref<Entity> parent,
                                                        float lifeSpanDuration) {
    const Ref<ParticleSystem> copy = SpawnVFX(vfx, position, rotation, parent);
    if (copy) {
        copy->GetEntity()->Destroy(lifeSpanDuration);
    }
    return copy;
}

Ref<ParticleSystem> EffectManager::SpawnVFXAndInactivate(Ref<ParticleSystem> vfx, Vec3 position,
                                                         Quat rotation, Ref<Entity> parent,
                                                         float activeDuration) {
    const Ref<ParticleSystem> copy = SpawnVFX(vfx, position, rotation, parent);
    if (copy) {
        const Ref<Entity> object = copy->GetEntity();
        // Replaying the copy with PlayVFX before this fires does not put the switch-off back.
        Tween::After(activeDuration, {object, [object] { object->SetActive(false); }})
            .BoundTo(object);
    }
    return copy;
}

void EffectManager::SpawnVFXTowardTarget(Ref<ParticleSystem> vfx, Vec3 startPos, Ref<Entity> target,
                                         float travelDuration, float lifespan) {
    // A manager must have started before this call, even if the template is missing, because the
    // instance is followed first.
    EffectManager& manager = *instance;
    if (const Ref<ParticleSystem> copy = SpawnVFX(vfx, startPos, Quat(1, 0, 0, 0), nullptr)) {
        // Stored as points in time: at 10 s, a travel of 0.5 and a lifespan of 2 mean arrival at
        // 10.5 and removal after 12. In between, the copy stays on the target.
        manager.travelVFXes.push_back(
            {target, copy, Time::Now() + travelDuration, Time::Now() + lifespan});
    }
}

void EffectManager::PlayVFX(Ref<ParticleSystem> vfx) {
    if (vfx) {
        // Comes before Play because SpawnVFXAndInactivate may have left the object switched off.
        vfx->GetEntity()->SetActive(true);
        vfx->Play();
    }
}

void EffectManager::PlayVFX(Ref<ParticleSystem> vfx, Vec3 position, Quat rotation) {
    if (vfx) {
        // Placed before it plays, so that the replay starts from the new position.
        vfx->GetEntity()->SetRotation(rotation);
        vfx->GetEntity()->SetPosition(position);
        PlayVFX(vfx);
    }
}

void EffectManager::ChangeVFXColor(Ref<ParticleSystem> vfx, Color newColor) {
    if (vfx) {
        vfx->startColor = newColor.WithAlpha(vfx->startColor.a);
    }
}

void EffectManager::ChangeVFXColorIncludeChilds(Ref<ParticleSystem> particleSystem,
                                                Color newColor) {
    if (!particleSystem) {
        return;
    }
    ChangeVFXColor(particleSystem, newColor);
    for (const Entity* child : particleSystem->GetEntity()->RawChildren()) {
        ChangeVFXColor(child->Get<ParticleSystem>(), newColor);
    }
}

void EffectManager::OnStart() {
    // The first manager keeps the role; a later one destroys its whole object, not just this
    // component.
    if (instance) {
        entity->Destroy();
        return;
    }
    instance = this;
}

void EffectManager::OnFrame() {
    const auto hasEnded = [](const TravelVFX& it) {
        return !it.vfx || Time::Now() > it.destroyTime;
    };
    for (const TravelVFX& travel : travelVFXes) {
        Approach(travel);
        // An effect that is already gone also counts as ended, hence the separate check. The
        // destruction must come before the erase below, which drops the record of the copy.
        if (travel.vfx && hasEnded(travel)) {
            travel.vfx->GetEntity()->Destroy();
        }
    }
    std::erase_if(travelVFXes, hasEnded);
}

/// Covers this frame's share of the way that is left, so that it arrives on time at any frame rate.
void EffectManager::Approach(const TravelVFX& travel) {
    // If the target disappears, the copy waits where it is until its destroyTime.
    if (!travel.vfx || !travel.target) {
        return;
    }
    const float timeLeft = travel.endTime - Time::Now();
    // The clock has already moved on by this frame, so the frame is added back to the time left.
    // With 0.3 s left and 0.1 s frames the shares are 1/4, 1/3, 1/2 and 1, which are equal steps
    // towards a still target.
    const float share = timeLeft > 0 ? Time::Delta() / (timeLeft + Time::Delta()) : 1;
    travel.vfx->GetEntity()->SetPosition(
        Lerp(travel.vfx->Position(), travel.target->Position(), share));
}
