#pragma once

#include <vector>

#include "characters/stats/ability_types.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

class ParticleSystem;
class PlayerHandler;

/// An effect for each kind of ability.
class VFXData : public Asset {
public:
    struct VFXObject {
        Ability Type = Ability::NONE;
        Ref<ParticleSystem> Object;
        /// Seconds until the effect is removed.
        float duration = 0;
        FIELDS(Type, Object, duration)
    };

    std::vector<VFXObject> vfxObjects;
    FIELDS(vfxObjects)

    /// Null for a kind without one.
    const VFXObject* GetVFX(Ability type) const;
};

/// Shows the hits and healing that the server reports. In a scene without one, nothing is shown.
class NetworkVFXController : public Component {
public:
    static inline Ref<NetworkVFXController> Instance;

    Ref<VFXData> vfxData;
    Ref<VFXData> healingVFXData;
    FIELDS(vfxData, healingVFXData)

    static void SpawnVFX(Ref<PlayerHandler> target, Ability ability);
    static void SpawnHealingVFX(Ref<PlayerHandler> target, Ability ability);

private:
    void OnStart() override;
};
