/*
 * Shows the projectiles that the server fires. The static entry point picks a spawner by type;
 * each spawner has Spawned create the entity from the template listed for that type, then sets up
 * the components it finds on it. Everything goes through the one Instance, so before it starts,
 * and after it is destroyed, messages show nothing. Its list of flying projectiles caps how many
 * exist at once.
 */
#include "realtime/gameplay/network_projectile_controller.h"

#include "abilities/projectiles/poison_projectile.h"
#include "abilities/projectiles/projectile.h"
#include "abilities/summons/tesla_coil.h"
#include "abilities/summons/tesla_coil_tower.h"
#include "arena/match/wire_limits.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "realtime/net/message_codes.h"

REGISTER(ProjectileData)
REGISTER(NetworkProjectileController)

namespace {

using Kind = TFYServer::ProjectileType;

/// Projectiles fly at this height, whatever the message implies.
constexpr float FLIGHT_HEIGHT = 1;
constexpr Color KNOCKBACK_COLOR{0, 0, 1, 1};
constexpr Color KAMO_COLOR{1, 1, 1, 1};

}  // namespace

const ProjectileData::ProjectileObjects* ProjectileData::GetProjectile(int type) const {
    // Types are compared in list order and the first match wins; null means that the type has no
    // entry.
    for (const ProjectileObjects& entry : projectileObjects) {
        if (entry.Type == type) {
            return &entry;
        }
    }
    return nullptr;
}

void NetworkProjectileController::OnStart() {
    // The first controller stays in charge and a later one removes itself; that one's OnDestroy
    // leaves Instance alone, since it is not the holder.
    if (Instance && Instance != this) {
        DestroyComponent();
        return;
    }
    Instance = this;
}

void NetworkProjectileController::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void NetworkProjectileController::ProcessProjectileMessage(int type, int ownerID, Vec3 fromPos,
                                                           Vec3 endPos, Vec3 direction, float speed,
                                                           float lifespan) {
    switch (type) {
        case Kind::ENTI_BULLET:
            SpawnKnockbackProjectile(type, fromPos, direction, ownerID, speed, lifespan);
            break;
        case Kind::BELOBOB_TESLA_TOWER:
            SpawnTeslaTower(type, fromPos, endPos, ownerID, speed, lifespan);
            break;
        case Kind::KAMO_POISON:
        case Kind::KAMO_SPRAY:
            SpawnKamoProjectile(type, fromPos, direction, ownerID, speed, lifespan);
            break;
        default:
            break;
    }
}

// Null when there is no controller, no data, no template for the type or no room; each caller
// checks for it.
Ref<Entity> NetworkProjectileController::Spawned(int type, Vec3 fromPos, Vec3 direction) {
    if (!Instance || !Instance->projectileData) {
        return nullptr;
    }
    const ProjectileData::ProjectileObjects* entry = Instance->projectileData->GetProjectile(type);
    if (!entry || !entry->Object) {
        return nullptr;
    }
    // A projectile goes when it lands or its time is up.
    std::erase_if(Instance->flying, [](const Ref<Entity>& flying) { return !flying; });
    // The new one is not in the list yet, so reaching the limit is enough: with a limit of 3 and 3
    // flying, a fourth is refused.
    if (Instance->flying.size() >= WireLimits::PROJECTILES) {
        // The exchange returns the old flag, so the warning is logged once per controller.
        if (!std::exchange(Instance->hasRefusedProjectiles, true)) {
            Log::Warning(
                Format("[NetworkProjectileController] the server sent more projectiles "
                       "than the {0} that fly at once: the rest are dropped",
                       WireLimits::PROJECTILES));
        }
        return nullptr;
    }
    const Vec3 at{fromPos.x, FLIGHT_HEIGHT, fromPos.z};
    const Vec3 flat{direction.x, 0, direction.z};
    // A direction that is zero or straight up has no heading to normalise, so it gets the fixed
    // rotation; the Tesla tower passes none and takes this path.
    const Quat facing = Length(flat) > 1e-4F ? LookRotation(Normalized(flat)) : Quat(1, 0, 0, 0);
    const Ref<Entity> spawned = Instantiate(entry->Object, at, facing);
    spawned->SetActive(true);
    Instance->flying.push_back(spawned);
    return spawned;
}

void NetworkProjectileController::SpawnKnockbackProjectile(int type, Vec3 fromPos, Vec3 direction,
                                                           int /*ownerID*/, float speed,
                                                           float lifeSpan) {
    const Ref<Entity> spawned = Spawned(type, fromPos, direction);
    if (const auto projectile = spawned ? spawned->Get<Projectile>() : nullptr) {
        projectile->SetProjectile(speed, lifeSpan, 0, true, 0, KNOCKBACK_COLOR, nullptr, {}, {});
    }
}

void NetworkProjectileController::SpawnTeslaTower(int type, Vec3 fromPos, Vec3 endPos, int ownerID,
                                                  float /*speed*/, float lifeSpan) {
    const Ref<Entity> spawned = Spawned(type, fromPos, {});
    const auto tower = spawned ? spawned->Get<TeslaCoilTower>() : nullptr;
    if (!tower || !Instance->teslaCoilSO) {
        return;
    }
    // The tower gets its data, owner and lifetime before it is thrown.
    tower->Init(Instance->teslaCoilSO, ownerID, 0, lifeSpan, false, {});
    tower->Throw(endPos);
}

void NetworkProjectileController::SpawnKamoProjectile(int type, Vec3 fromPos, Vec3 direction,
                                                      int /*ownerID*/, float speed,
                                                      float lifeSpan) {
    const Ref<Entity> spawned = Spawned(type, fromPos, direction);
    if (!spawned) {
        return;
    }
    if (const auto projectile = spawned->Get<Projectile>()) {
        projectile->SetProjectile(speed, lifeSpan, 0, true, 0, KAMO_COLOR, nullptr, {}, {});
    }
    if (const auto poison = spawned->Get<PoisonProjectile>()) {
        // Speed times lifetime is the distance flown: 8 for 1.5 s gives 12. The start is given at
        // flight height, matching where Spawned put the entity.
        poison->SetPoisonProjectile(speed * lifeSpan, {fromPos.x, FLIGHT_HEIGHT, fromPos.z}, 1);
    }
}
