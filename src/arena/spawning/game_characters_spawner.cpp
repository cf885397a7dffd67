/*
 * Fills a single-player room as the component starts: it settles the local slot, spawns the player
 * there, then spawns bots in the remaining slots. The player must come first, because settling the
 * slot also fills roomPlayerIDs for the bots and sets the local slot and team that decide
 * everyone's colours. RoomFiller does the filling and calls back into Spawn for each character, so
 * overriding Spawn affects the player and the bots alike. The handlers collected in playerObjs are
 * released when play is entered.
 */
#include "arena/spawning/game_characters_spawner.h"

#include "analytics/game/player_session_record.h"
#include "arena/hud/nickname.h"
#include "arena/match/game_state_manager.h"
#include "arena/orbs/orb_carrier.h"
#include "arena/spawning/bot_source.h"
#include "arena/spawning/ground_indicator.h"
#include "arena/spawning/random_names.h"
#include "arena/spawning/spawn_points.h"
#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "characters/input/joystick.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/player_handler_extension.h"
#include "characters/stun_handler.h"
#include "engine/content/register.h"
#include "engine/core/random.h"
#include "foundation/game_globals.h"
#include "foundation/game_room_settings.h"
#include "foundation/online_match.h"

REGISTER(GameCharactersSpawner)

void GameCharactersSpawner::OnEnable() {
    GameStateManager::OnEnterPlaying.Add(this, &GameCharactersSpawner::ActivateCharacterMovemments);
}

void GameCharactersSpawner::OnDisable() {
    GameStateManager::OnEnterPlaying.Remove(this);
}

void GameCharactersSpawner::Init() {
    // Online this returns before a slot is drawn, so no local slot is announced and nobody is
    // added to playerObjs.
    if (OnlineMatch::IsPlayingMulti()) {
        return;
    }
    SpawnLocalCharacter();
    SpawnBotCharacters();
}

void GameCharactersSpawner::ActivateCharacterMovemments() {
    for (const Ref<PlayerHandler>& character : playerObjs) {
        if (character) {
            character->BasicMovement()->MovementActivate(true);
        }
    }
}

int GameCharactersSpawner::GetRoomPlayerID() {
    // A negative index means that no slot has been settled yet. The draw excludes its upper bound,
    // and SetRoomPlayerID keeps the result, so later calls return the same slot and a slot set
    // beforehand prevents the draw.
    if (clientPlayerIndex < 0) {
        SetRoomPlayerID(Random::Range(0, GameRoomSettings::GetMaxNumbersOfCharacters()));
    }
    return clientPlayerIndex;
}

void GameCharactersSpawner::SetRoomPlayerID(int id) {
    clientPlayerIndex = id;
    clientGameSessionPlayerID->value = id;
}

void GameCharactersSpawner::PopulateRoomPlayerIDs() {
    roomPlayerIDs = RoomFiller::OtherSlots(GetRoomPlayerID());
}

int GameCharactersSpawner::SetLocalPlayerID() {
    const int slot = GetRoomPlayerID();
    PopulateRoomPlayerIDs();
    // These globals must be set before anything spawns: SpawnCharacterAt reads the local slot to
    // colour labels and rings, and AddBots compares teams with the client's when difficulty goes
    // by side.
    GameRoomSettings::s_localRoomPlayerID = slot;
    GameRoomSettings::SetClientTeamID(GameRoomSettings::GetTeamID(slot));
    return slot;
}

void GameCharactersSpawner::SpawnLocalCharacter() {
    // SetLocalPlayerID is evaluated before AddLocalPlayer's body runs, so the slot and team are in
    // place by the time the character is created. The false leaves the level to the player's own
    // progress unless the cheat raises it.
    localPlayer = Filler().AddLocalPlayer(SetLocalPlayerID(), *characterList, joystick, false);
    playerObjs.push_back(localPlayer);
    AimCamera();
}

void GameCharactersSpawner::SpawnBotCharacters() {
    const auto bots = Filler().AddBots(roomPlayerIDs, *randomNameGeneratorSystem, BotDifficulty());
    playerObjs.insert(playerObjs.end(), bots.begin(), bots.end());
}

RoomFiller GameCharactersSpawner::Filler() {
    // The callback holds a plain pointer to this spawner and still reaches an override of Spawn. A
    // filler must therefore not outlive the spawner; here each is used within a single call.
    return {std::bind_front(&GameCharactersSpawner::Spawn, this), PlayerSessionRecords};
}

Ref<Entity> GameCharactersSpawner::Spawn(bool /*isClient*/, const std::string& characterKey,
                                         Ref<Entity> template_, int roomCharacterID) {
    return SpawnCharacter(characterKey, template_, roomCharacterID, -1);
}

Ref<PlayerSessionRecordValue> GameCharactersSpawner::GetPlayerSessionRecord(int index) const {
    return PlayerSessionRecords->value.at(index);
}

Ref<Entity> GameCharactersSpawner::SpawnCharacter(const std::string& characterKey,
                                                  Ref<Entity> template_, int roomCharacterID,
                                                  int clientTeamID) {
    return SpawnCharacterAt(SpawnPoints::GetSpawnTranform(roomCharacterID), characterKey, template_,
                            roomCharacterID, clientTeamID);
}

Ref<Entity> GameCharactersSpawner::SpawnCharacterAt(Ref<Entity> point,
                                                    const std::string& characterKey,
                                                    Ref<Entity> template_, int roomCharacterID,
                                                    int clientTeamID) {
    const int localSlot = GameRoomSettings::s_localRoomPlayerID;
    const Ref<Entity> spawned = Instantiate(template_, point->Position(), Quat(1, 0, 0, 0));
    SetRotation(spawned, point->Rotation());
    SetupComponents(spawned, roomCharacterID, localSlot);

    const int team = GameRoomSettings::GetTeamID(roomCharacterID);
    // Given -1, the local slot's team counts as the client's. Given 1, characters of team 1 are
    // labelled BLUE and those of team 0 RED, whatever the local slot. The ring was already set up
    // from the local slot alone.
    const int clientTeam =
        clientTeamID == -1 ? GameRoomSettings::GetTeamID(localSlot) : clientTeamID;
    NickNameUI::NicknameTarget& label = *spawned->GetInChildren<NickNameUI::NicknameTarget>();
    label.SetCategory(team == clientTeam ? NickNameUI::Category::BLUE : NickNameUI::Category::RED);
    label.characterKey = characterKey;
    label.teamID = team;
    return spawned;
}

void GameCharactersSpawner::SetupComponents(Ref<Entity> spawned, int roomCharacterID,
                                            int clientRoomCharacterID) {
    PlayerHandlerExtension::SetRoomCharacterID(spawned->Get<PlayerHandler>(), roomCharacterID);
    // A missing ring is logged and the rest is still bound. The PlayerHandler and OrbCarrier are
    // used unconditionally, so a template must have both.
    if (const auto ring = spawned->GetInChildren<GroundIndicator>()) {
        ring->SetRoomPlayerID(roomCharacterID, clientRoomCharacterID);
    } else {
        Log::Error(spawned->name + " is missing its ground indicator");
    }
    spawned->GetInChildren<OrbCarrier>()->SetRoomPlayerID(roomCharacterID);
    SpawnedEmotes::numberBubble(*spawned, roomCharacterID);
}

void GameCharactersSpawner::SetRotation(Ref<Entity> spawned, Quat rotation) {
    spawned->Get<PlayerHandler>()->model->SetRotation(rotation);
}

void GameCharactersSpawner::SetupClientEmotes(Ref<Entity> playerObj) {
    SpawnedEmotes::playClientEmotes(playerObj);
}

std::string GameCharactersSpawner::GetNickname() {
    return TutorialSession::IsTutorial ? "Tumbo" : BackendSystem::DisplayName();
}

std::vector<std::string> GameCharactersSpawner::GetCharactersNotPlayer() {
    std::vector<std::string> keys = BotSource::link->templateKeys();
    // Keeps bots from taking the player's own character. If that was the only key the result is
    // empty, and drawing a bot's character then throws.
    std::erase(keys, BackendSystem::UserCharacters().selected);
    return keys;
}
