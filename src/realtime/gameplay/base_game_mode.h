#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/objects/upward_link.h"
#include "realtime/net/network_worker.h"

class BaseGameMode;
namespace TFYServer {
class NetworkManager;
}
class CharacterList;
class EnclosingWalls;
class IntValue;
class Joystick;
class MultiplayerController;
class NetworkCharacterController;
class NetworkMapController;
class NetworkOrb;
class NetworkPowerPack;
class PlayerSessionRecordValues;
struct NetPlayer;

namespace Proto {
class ActionResponse;
class EndMatchResponse;
class HealResponse;
class HitResponse;
class KnockbackResponse;
class OrbPickUpResponse;
class OrbSpawnInfo;
class PowerPackSpawnInfo;
class RespawnResponse;
class RespawningResponse;
}  // namespace Proto

/// Hands out the session-record slot of each spawned participant, team by team.
class RecordIndexSorter {
public:
    static constexpr int TEAMS = 10;

    /// Throws for a team outside the table.
    int GetIndex(int teamId);

private:
    std::array<int, TEAMS> teamMemberCounts{};
};

/// Passes the messages of a running online match to its game mode.
class GamePlayWorker : public TFYServer::NetworkWorker {
public:
    Ref<BaseGameMode> gameMode;

    std::string getName() const override { return "GamePlayWorker"; }
    void onMessageReceived(const TFYServer::WrapMessage& message) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<TFYServer::NetworkManager> manager;
};

/// The client's side of an online match: it reports the scene loaded, spawns an avatar for every
/// participant when the server says so, and applies each of the server's messages to the scene.
/// While it runs, the scene's own systems leave hits, pickups and the end of the match to it.
class BaseGameMode : public Component {
public:
    Ref<Joystick> joystick;
    OptionalRef<NetworkMapController> mapController;
    OptionalRef<Entity> orbTemplate;
    OptionalRef<Entity> powerPackTemplate;
    OptionalRef<EnclosingWalls> enclosingWalls;
    Ref<CharacterList> characterListSO;
    /// The local participant's record slot and server id.
    Ref<IntValue> clientGameSessionPlayerID;
    Ref<IntValue> clientMultiplayerPlayerID;
    Ref<PlayerSessionRecordValues> PlayerSessionRecords;
    FIELDS(joystick, mapController, orbTemplate, powerPackTemplate, enclosingWalls, characterListSO,
           clientGameSessionPlayerID, clientMultiplayerPlayerID, PlayerSessionRecords)

    Event<> OnStartMode;
    Event<> OnEndMode;

    /// Shows a participant's emote over their character. The emotes stand above the online client
    /// and connect this from their own file as the program starts.
    static inline constinit UpwardLink<void (*)(int participant, const std::string& emote)>
        showEmote{"a participant's emote in a program without the emotes"};

    /// One per spawned participant, in spawn order.
    std::vector<Ref<NetworkCharacterController>> playerList;
    std::map<int, Ref<NetworkOrb>>& AllObrs() { return allObrs; }
    std::map<int, Ref<NetworkPowerPack>>& ALLPowerPacks() { return allPowerPacks; }

    virtual void StartMode();
    virtual void EndMode();
    virtual void UpdateMode();
    /// Never throws: a message that cannot be applied is logged and dropped.
    virtual void OnMsgReceived(const TFYServer::WrapMessage& message);
    virtual void OnPlayerHasJoined(const NetPlayer& player);
    virtual void OnPlayerHasLeft(const NetPlayer&) {}
    virtual void UnpackRespawningResponse(const Proto::RespawningResponse& response);
    virtual void UnpackRespawnResponse(const Proto::RespawnResponse& response);
    virtual void DestroyGameMode();

    /// Null when no avatar has the id.
    Ref<NetworkCharacterController> FindPlayerWithID(int id) const;
    void OnTick(int tick);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { UpdateMode(); }
    void OnDestroy() override;

    /// Hands the message to the handler of its family; any other type is ignored.
    void Handle(const TFYServer::WrapMessage& message);
    // The families of messages, each of which throws for a payload that does not parse.
    void HandleMatchCourse(const TFYServer::WrapMessage& message);
    void HandleCharacters(const TFYServer::WrapMessage& message);
    /// Beside the network map objects.
    void HandleMapObjects(const TFYServer::WrapMessage& message);
    /// Hands each mode what belongs to it.
    void HandleModeValues(const TFYServer::WrapMessage& message);

    void OnMatchEnd(const Proto::EndMatchResponse& end);
    void OnAction(const Proto::ActionResponse& action);
    void OnHit(const Proto::HitResponse& hit);
    void OnKnockback(const Proto::KnockbackResponse& knockback);
    void OnHeal(const Proto::HealResponse& heal);
    void SpawnOrb(const Proto::OrbSpawnInfo& info);
    void OnOrbPickup(const Proto::OrbPickUpResponse& pickup);
    void SpawnPowerPack(const Proto::PowerPackSpawnInfo& info);
    void SetUpCharacter(Ref<NetworkCharacterController> avatar, const NetPlayer& player,
                        const Proto::RespawnResponse& response, int slot);
    void SetUpLocalCharacter(Ref<NetworkCharacterController> avatar, int tick, int slot);
    void SetUpBot(Ref<NetworkCharacterController> avatar, int team);
    /// The first time only, per kind and match.
    void RefuseExcess(const std::string& what, std::size_t limit);
    Ref<Entity> ModelOf(const NetPlayer& player, const Proto::RespawnResponse& response) const;

    Ref<MultiplayerController> controller;
    Ref<GamePlayWorker> gameplayWorker;
    std::map<int, Ref<NetworkOrb>> allObrs;
    std::map<int, Ref<NetworkPowerPack>> allPowerPacks;
    RecordIndexSorter _sorter;
    int friendBotIDX = 0;
    int enemyBotIDX = 0;
    std::set<std::string> refusedKinds;
};
