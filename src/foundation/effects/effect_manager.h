#pragma once

#include <vector>

#include "engine/render/particle_system.h"

/// The one way to spawn, replay and recolour particle effects. Only travelling effects need a
/// manager in the scene. Positions and rotations are in world space, and a missing template
/// spawns nothing.
class EffectManager : public Component {
public:
    static inline Ref<EffectManager> instance;

    static Ref<ParticleSystem> SpawnVFX(Ref<ParticleSystem> vfx, Vec3 position, Quat rotation,
                                        Ref<Entity> parent);
    /// The copy is destroyed after `lifeSpanDuration` seconds.
    static Ref<ParticleSystem> SpawnVFXWithLifeSpan(Ref<ParticleSystem> vfx, Vec3 position,
                                                    Quat rotation, Ref<Entity> parent,
                                                    float lifeSpanDuration);
    /// The copy is switched off, but kept, after `activeDuration` seconds.
    static Ref<ParticleSystem> SpawnVFXAndInactivate(Ref<ParticleSystem> vfx, Vec3 position,
                                                     Quat rotation, Ref<Entity> parent,
                                                     float activeDuration);
    /// The copy reaches the moving `target` after `travelDuration` and is gone after `lifespan`.
    static void SpawnVFXTowardTarget(Ref<ParticleSystem> vfx, Vec3 startPos, Ref<Entity> target,
                                     float travelDuration, float lifespan);

    /// Switches an existing effect on and plays it from its start.
    static void PlayVFX(Ref<ParticleSystem> vfx);
    static void PlayVFX(Ref<ParticleSystem> vfx, Vec3 position, Quat rotation);

    /// The effect keeps its own opacity.
    static void ChangeVFXColor(Ref<ParticleSystem> vfx, Color newColor);
    /// Also recolours the effects of direct children, but none further down.
    static void ChangeVFXColorIncludeChilds(Ref<ParticleSystem> particleSystem, Color newColor);

private:
    struct TravelVFX {
        Ref<Entity> target;
        Ref<ParticleSystem> vfx;
        float endTime;
        float destroyTime;
    };

    void OnStart() override;
    void OnFrame() override;
    static void Approach(const TravelVFX& travel);

    std::vector<TravelVFX> travelVFXes;
};
