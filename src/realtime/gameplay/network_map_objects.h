#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

class BaseGameMode;
class DestructableObject;
class LevelObjPack;
class Orb;
class OrbData;
class PlayerHandler;
enum class PowerPackType;

/// The map's breakable objects by their ids, which the server names when one breaks.
class NetworkMapController : public Component {
public:
    /// An unknown id changes nothing.
    void DestroyObject(int id);
    /// Gives each breakable below `root` that has no id of its own the next free one, in tree
    /// order, so that this client and the map's exported layout name them alike.
    static void NumberObjects(Ref<Entity> root);

private:
    void OnStart() override;

    std::map<int, Ref<DestructableObject>> allObjects;
};

/// The parts that a candy and a power pack of the server share: an arrival from where it was
/// thrown, and a leap to whoever the server says collected it.
class NetworkPickupView : public Component {
public:
    Ref<OrbData> data;
    FIELDS(data)

    int Id = 0;
    Ref<BaseGameMode> Game;

    /// Flies from `from` to the ground at `to`, starting over when it is already on its way.
    void Respawn(Vec3 from, Vec3 to, float time);

protected:
    /// Leaps, shrinks and homes in on the collector, then leaves its game's table.
    void Leap(Ref<Entity> collector);
    virtual void CleanUp() = 0;
};

class NetworkOrb : public NetworkPickupView {
public:
    void BeCollected(Ref<Entity> playerTransform);
    void CleanUp() override;

private:
    void OnCreate() override;
    /// However it goes, its id leaves the table, or a later pickup would find a dead view there.
    void OnDestroy() override { CleanUp(); }

    Ref<Orb> orbController;
};

class NetworkPowerPack : public NetworkPickupView {
public:
    void SetType(PowerPackType type);
    void BeCollected(Ref<PlayerHandler> charController);
    void CleanUp() override;

private:
    void OnCreate() override;
    /// The pack's own pickup removes it before the leap ends.
    void OnDestroy() override { LeaveTable(); }
    void LeaveTable();

    Ref<LevelObjPack> packController;
};

/// Sets a chest at each of its points when the map starts, turned as the point is.
class GemChestSpawner : public Component {
public:
    Ref<Entity> gemChestTemplate;
    std::vector<Ref<Entity>> spawnPoints;
    FIELDS(gemChestTemplate, spawnPoints)

    void SpawnOffline();
    /// Through the match's spawner, which makes a plain local copy as well.
    void SpawnOnline();

private:
    void OnStart() override { SpawnOffline(); }
};
