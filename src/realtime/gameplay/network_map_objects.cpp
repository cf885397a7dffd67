/*
 * Shows the map's side of an online match: breakables that go when the server names them, candies
 * and power packs that it throws and hands out, and chests. A spawn message makes or reuses a view
 * under its id in the game mode's table; the view flies in with Respawn, and a pickup message
 * makes it leap to its collector. At the end of the leap, or when its entity is destroyed, the
 * view takes itself out of the table, so the id can be used again. Limits on the tables bound how
 * many views the messages can create.
 */
#include "realtime/gameplay/network_map_objects.h"

#include <algorithm>
#include <set>

#include "analytics/game/session_recorder.h"
#include "arena/level/destructable_object.h"
#include "arena/level/power_packs.h"
#include "arena/orbs/orb.h"
#include "arena/orbs/orb_data.h"
#include "characters/player_handler.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "foundation/objects/spawning.h"
#include "realtime/gameplay/base_game_mode.h"
#include "realtime/gameplay/network_character_controller.h"
#include "realtime/gameplay/network_projectile_controller.h"
#include "realtime/gameplay/server_values.h"
#include "realtime/net/message_codes.h"

REGISTER(NetworkMapController)
REGISTER(NetworkOrb)
REGISTER(NetworkPowerPack)
REGISTER(GemChestSpawner)

namespace {

/// Takes the view's id out of its game's table, unless the id has passed to another view.
template <class View>
void Leave(std::map<int, Ref<View>>& table, int id, const View* view) {
    // A view may leave twice, at the end of its leap and again when destroyed. If a new view has
    // taken id 7 in between, the comparison keeps the old one from erasing it.
    const auto found = table.find(id);
    if (found != table.end() && found->second.Id() == static_cast<const Object*>(view)->Id()) {
        table.erase(found);
    }
}

}  // namespace

void NetworkMapController::NumberObjects(Ref<Entity> root) {
    const auto objects = root->GetAllInChildren<DestructableObject>(Inactive::Include);
    // Inactive objects count too, so the numbers do not depend on what is switched on at the time.
    std::set<int> taken;
    for (const Ref<DestructableObject>& object : objects) {
        taken.insert(object->ObjectID);
    }
    // With ids 0, 2, 0, 1 the first free numbers are 3 and 4, so the objects end up as 3, 2, 4, 1.
    // The counter need not go back, as each number below it is taken.
    int next = 1;
    for (const Ref<DestructableObject>& object : objects) {
        if (object->ObjectID == 0) {
            while (taken.contains(next)) {
                ++next;
            }
            object->ObjectID = next;
            taken.insert(next);
        }
    }
}

void NetworkMapController::OnStart() {
    // Must come before the table is filled, or all objects without an id would share the entry 0.
    // Where two already carry the same id, the later one holds the entry.
    NumberObjects(entity);
    for (const Ref<DestructableObject>& object :
         entity->GetAllInChildren<DestructableObject>(Inactive::Include)) {
        allObjects[object->ObjectID] = object;
    }
}

void NetworkMapController::DestroyObject(int id) {
    Log::Info(Format("Network destroy : {0}", id));
    const auto found = allObjects.find(id);
    if (found != allObjects.end() && found->second) {
        found->second->InstantDestroy();
    }
}

void NetworkPickupView::Respawn(Vec3 from, Vec3 to, float time) {
    // Ends the flight or leap under way, whose tweens would pull against the new ones. The scale
    // is set back below because a leap changes it.
    Tween::Cancel(entity);
    entity->SetPosition({from.x, 0, from.z});
    entity->SetLocalScale(Vec3(1));
    // With a time of 1 the view rises for 0.5 s and falls for 0.5 s, while x and z take the whole
    // second.
    const float half = time / 2;
    const Ref<Entity> self = entity;
    const Ease down = data->orbDropYDownTweenType;
    Tween::MoveY(entity, data->orbDropYDistance, half)
        .Eased(data->orbDropYUpTweenType)
        .OnComplete({entity, [self, half, down] { Tween::MoveY(self, 0, half).Eased(down); }});
    Tween::MoveX(entity, to.x, time).Eased(data->tweenType);
    Tween::MoveZ(entity, to.z, time).Eased(data->tweenType);
}

void NetworkPickupView::Leap(Ref<Entity> collector) {
    Tween::Cancel(entity);
    // Two clocks run here: the height and scale tweens share orbTakeDuration, while homing in
    // takes orbDropDuration and ends in CleanUp.
    const float half = data->orbTakeDuration / 2;
    const Ref<Entity> self = entity;
    const Ref<OrbData> timings = data;
    Tween::MoveY(entity, data->orbDropYDistance, half)
        .Eased(data->orbDropYUpTakeTweenType)
        .OnComplete({entity, [self, half, timings] {
                         Tween::MoveY(self, 0, half).Eased(timings->orbDropYDownTakeTweenType);
                     }});
    Tween::Scale(entity, Vec3(data->orbTakeUpScale), half)
        .Eased(data->orbDropYUpTakeTweenType)
        .OnComplete({entity, [self, half, timings] {
                         Tween::Scale(self, Vec3(timings->orbTakeDownScale), half)
                             .Eased(timings->orbDropYDownTakeTweenType);
                     }});
    // At least a millisecond, so that the division by duration below does not have a zero under
    // it.
    const float duration = std::max(data->orbDropDuration, 1e-3F);
    Tween::Value(0, duration, duration,
                 {entity,
                  [self, collector, duration](float run) {
                      // A collector that has gone leaves the view where it is in x and z; the
                      // tween still completes and calls CleanUp.
                      if (!collector) {
                          return;
                      }
                      const Vec3 at = self->Position();
                      const Vec3 goal = collector->Position();
                      // The share applies to the distance that is left, measured anew from the
                      // collector's present position. From 10 away, a share of 0.1 leaves 9 and a
                      // next one of 0.2 leaves 7.2; at 1 the view is on the collector.
                      const float share = std::clamp(run / duration, 0.0F, 1.0F);
                      self->SetPosition(
                          {at.x + (goal.x - at.x) * share, at.y, at.z + (goal.z - at.z) * share});
                  }})
        .OnComplete({entity, [this] { CleanUp(); }});
}

void NetworkOrb::OnCreate() {
    orbController = Get<Orb>();
}

void NetworkOrb::BeCollected(Ref<Entity> playerTransform) {
    if (orbController) {
        orbController->AnimateCollected();
    }
    Leap(playerTransform);
    // CleanUp only removes the table entry, so the entity's own removal is scheduled here, after
    // the time that homing in takes.
    entity->Destroy(data->orbDropDuration);
}

void NetworkOrb::CleanUp() {
    if (Game) {
        Leave(Game->AllObrs(), Id, this);
    }
}

void NetworkPowerPack::OnCreate() {
    packController = Get<LevelObjPack>();
}

void NetworkPowerPack::SetType(PowerPackType type) {
    if (packController) {
        packController->SetType(type);
    }
}

void NetworkPowerPack::BeCollected(Ref<PlayerHandler> charController) {
    if (packController) {
        packController->AnimateCollected(charController);
    }
    Leap(charController->GetEntity());
}

void NetworkPowerPack::LeaveTable() {
    // Kept apart from CleanUp because OnDestroy needs this step without destroying the entity once
    // more.
    if (Game) {
        Leave(Game->ALLPowerPacks(), Id, this);
    }
}

void NetworkPowerPack::CleanUp() {
    LeaveTable();
    entity->Destroy();
}

void GemChestSpawner::SpawnOffline() {
    for (const Ref<Entity>& point : spawnPoints) {
        if (point) {
            Instantiate(gemChestTemplate, point->Position(), point->Rotation());
        }
    }
}

void GemChestSpawner::SpawnOnline() {
    for (const Ref<Entity>& point : spawnPoints) {
        if (point) {
            NetworkSpawnManager::NetworkInstantiate(gemChestTemplate, point->Position(),
                                                    point->Rotation());
        }
    }
}

// The game mode's messages of the map: what breaks, the candies and power packs that the server
// throws and hands out, and the projectiles that it fires.

using namespace ServerValues;
using Response = TFYServer::ResponseType;

void BaseGameMode::HandleMapObjects(const TFYServer::WrapMessage& message) {
    switch (message.type()) {
        case Response::DESTROY_OBJECT:
            if (mapController) {
                mapController->DestroyObject(Parsed<Proto::DestroyObject>(message).objectid());
            }
            break;
        case Response::ORB_SPAWN: {
            const auto spawns = Parsed<Proto::OrbSpawnResponse>(message);
            // A throw from SpawnOrb ends the loop, so the spawns after it in the message are not
            // made.
            for (const Proto::OrbSpawnInfo& info : spawns.allorbs()) {
                SpawnOrb(info);
            }
            break;
        }
        case Response::ORB_PICKUP:
            OnOrbPickup(Parsed<Proto::OrbPickUpResponse>(message));
            break;
        case Response::POWERPACK_SPAWN: {
            const auto spawns = Parsed<Proto::PowerPackSpawnResponse>(message);
            for (const Proto::PowerPackSpawnInfo& info : spawns.allpowerpacks()) {
                SpawnPowerPack(info);
            }
            break;
        }
        case Response::POWERPACK_PICKUP_RESPONSE: {
            const auto pickup = Parsed<Proto::PowerPackPickUpResponse>(message);
            const auto pack = allPowerPacks.find(pickup.orbid());
            const auto collector = FindPlayerWithID(pickup.playerid());
            const Ref<PlayerHandler> handler =
                collector ? collector->Get<PlayerHandler>() : nullptr;
            if (pack != allPowerPacks.end() && pack->second && handler) {
                pack->second->BeCollected(handler);
            }
            break;
        }
        case Response::PROJECTILE_SPAWN: {
            const auto spawns = Parsed<Proto::ProjectileSpawnResponse>(message);
            for (const Proto::ProjectileSpawnInfo& info : spawns.allprojectiles()) {
                NetworkProjectileController::ProcessProjectileMessage(
                    info.projectiletype(), info.ownerid(), Ground(info.frompos()),
                    Ground(info.endpos()), Direction(info.direction()), Finite(info.speed()),
                    DurationOf(info.duration()));
            }
            break;
        }
    }
}

void BaseGameMode::SpawnOrb(const Proto::OrbSpawnInfo& info) {
    // Checked first, so that a refused candy leaves no view behind.
    const Vec3 from = Ground(info.frompos());
    const Vec3 to = Ground(info.topos());
    // Looking up a new id puts an empty entry in the table, which the refusals below must erase
    // again. A known id keeps its view, which just flies anew.
    Ref<NetworkOrb>& orb = allObrs[info.id()];
    if (!orb) {
        if (!orbTemplate) {
            allObrs.erase(info.id());
            throw std::runtime_error("this map has no orb to show");
        }
        // The new entry is already counted: with a limit of 3, the fourth candy makes the size 4
        // and is refused.
        if (allObrs.size() > WireLimits::CANDIES) {
            allObrs.erase(info.id());
            RefuseExcess("candies", WireLimits::CANDIES);
            return;
        }
        orb = Instantiate(orbTemplate, entity)->Get<NetworkOrb>();
        // The game and the id are both needed for Leave to find the view's entry.
        orb->Game = this;
        orb->Id = info.id();
    }
    orb->Respawn(from, to, DurationOf(info.duration()));
}

void BaseGameMode::OnOrbPickup(const Proto::OrbPickUpResponse& pickup) {
    const auto collector = FindPlayerWithID(pickup.playerid());
    if (collector && collector->netPlayer->IsLocalPlayer) {
        // A failure to record the candy must not keep it from leaping.
        try {
            SessionRecorder::AddCandiesPicked();
        } catch (const std::exception& error) {
            Log::Warning(error.what());
        }
    }
    const auto orb = allObrs.find(pickup.orbid());
    if (orb != allObrs.end() && orb->second && collector) {
        orb->second->BeCollected(collector->GetEntity());
    }
}

void BaseGameMode::SpawnPowerPack(const Proto::PowerPackSpawnInfo& info) {
    const Vec3 from = Ground(info.frompos());
    const Vec3 to = Ground(info.topos());
    Ref<NetworkPowerPack>& pack = allPowerPacks[info.id()];
    if (!pack) {
        // Kinds 0 to 2 pass, checked before the cast to PowerPackType. A known id skips this and
        // keeps its kind, whatever the message says.
        if (!powerPackTemplate || info.type() < 0 || info.type() > 2) {
            allPowerPacks.erase(info.id());
            throw std::runtime_error(Format("no power pack of kind {0}", info.type()));
        }
        if (allPowerPacks.size() > WireLimits::POWER_PACKS) {
            allPowerPacks.erase(info.id());
            RefuseExcess("power packs", WireLimits::POWER_PACKS);
            return;
        }
        pack = Instantiate(powerPackTemplate, entity)->Get<NetworkPowerPack>();
        pack->Game = this;
        pack->Id = info.id();
        pack->SetType(static_cast<PowerPackType>(info.type()));
    }
    pack->Respawn(from, to, DurationOf(info.duration()));
}
