#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

class TeslaCoilSO;

/// A template for each kind of projectile that the server announces.
class ProjectileData : public Asset {
public:
    struct ProjectileObjects {
        int Type = 0;
        Ref<Entity> Object;
        FIELDS(Type, Object)
    };

    std::vector<ProjectileObjects> projectileObjects;
    FIELDS(projectileObjects)

    /// Null for a kind without one.
    const ProjectileObjects* GetProjectile(int type) const;
};

/// Shows the projectiles and towers of an online match. The server decides where they go and
/// whom they hit, so what this spawns harms nobody. In a scene without one, nothing is shown.
class NetworkProjectileController : public Component {
public:
    static inline Ref<NetworkProjectileController> Instance;

    Ref<ProjectileData> projectileData;
    Ref<TeslaCoilSO> teslaCoilSO;
    FIELDS(projectileData, teslaCoilSO)

    static void ProcessProjectileMessage(int type, int ownerID, Vec3 fromPos, Vec3 endPos,
                                         Vec3 direction, float speed, float lifespan);
    static void SpawnKnockbackProjectile(int type, Vec3 fromPos, Vec3 direction, int ownerID,
                                         float speed, float lifeSpan);
    static void SpawnTeslaTower(int type, Vec3 fromPos, Vec3 endPos, int ownerID, float speed,
                                float lifeSpan);
    static void SpawnKamoProjectile(int type, Vec3 fromPos, Vec3 direction, int ownerID,
                                    float speed, float lifeSpan);

private:
    void OnStart() override;
    void OnDestroy() override;

    /// The live template of a kind, or null; null too while as many fly as a match holds.
    static Ref<Entity> Spawned(int type, Vec3 fromPos, Vec3 direction);

    std::vector<Ref<Entity>> flying;
    bool hasRefusedProjectiles = false;
};
