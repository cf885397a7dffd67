#pragma once

#include "arena/spawning/room_filler.h"
#include "foundation/objects/scene_singleton.h"
#include "foundation/objects/upward_link.h"

class CharacterList;
class IntValue;
class Joystick;
class PlayerHandler;
class PlayerSessionRecordValue;
class PlayerSessionRecordValues;
class RandomNameGeneratorSystem;

/// What the emotes, which stand above the match, do to a character as it is spawned: number its
/// bubble, by its room slot or online by its participant, and make the player's own character play
/// the player's emotes. The emotes' own files connect these as the program starts.
struct SpawnedEmotes {
    static inline constinit UpwardLink<void (*)(Entity& character, int roomCharacterID)>
        numberBubble{"a character's emote bubble in a program without the emotes"};
    static inline constinit UpwardLink<void (*)(Ref<Entity> player)> playClientEmotes{
        "the player's emotes in a program without the emotes"};
};

/// Fills the room of a single-player match with the player and bots, and lets them go at the start
/// of play. A mode varies this by overriding its steps. Orb Rush has a manager of its own instead,
/// so never reach for `Instance` there: a second spawner would fill the room twice.
class GameCharactersSpawner : public SceneSingleton<GameCharactersSpawner> {
public:
    Ref<CharacterList> characterList;
    Ref<Joystick> joystick;
    Ref<RandomNameGeneratorSystem> randomNameGeneratorSystem;
    /// Receives the local player's room slot.
    Ref<IntValue> clientGameSessionPlayerID;
    Ref<PlayerSessionRecordValues> PlayerSessionRecords;
    FIELDS(characterList, joystick, randomNameGeneratorSystem, clientGameSessionPlayerID,
           PlayerSessionRecords)

    /// The local player first.
    std::vector<Ref<PlayerHandler>> playerObjs;
    Ref<PlayerHandler> localPlayer;

    /// Creates a character at its slot's spawn point. A `clientTeamID` of -1 stands for the team
    /// of the local room slot.
    static Ref<Entity> SpawnCharacter(const std::string& characterKey, Ref<Entity> template_,
                                      int roomCharacterID, int clientTeamID);
    /// The same at another point.
    static Ref<Entity> SpawnCharacterAt(Ref<Entity> point, const std::string& characterKey,
                                        Ref<Entity> template_, int roomCharacterID,
                                        int clientTeamID);
    /// Binds a character's hub, ring, orb carrier and emote bubble to a room slot.
    static void SetupComponents(Ref<Entity> spawned, int roomCharacterID,
                                int clientRoomCharacterID);
    /// Turns the model; a character's root never turns.
    static void SetRotation(Ref<Entity> spawned, Quat rotation);
    /// Makes the local player's kills, knock-outs, victory and defeat play their emotes.
    static void SetupClientEmotes(Ref<Entity> playerObj);
    static std::string GetNickname();
    /// The keys of the characters that bots can take.
    static std::vector<std::string> GetCharactersNotPlayer();

    Ref<PlayerSessionRecordValue> GetPlayerSessionRecord(int index) const;
    /// The local room slot, drawn on first use.
    int GetRoomPlayerID();
    void SetRoomPlayerID(int id);
    void PopulateRoomPlayerIDs();
    void ActivateCharacterMovemments();

protected:
    virtual void Init();
    virtual void SpawnLocalCharacter();
    /// Chooses and announces the local room slot.
    virtual int SetLocalPlayerID();
    virtual void SpawnBotCharacters();
    /// Creates one character, the player's or a bot's.
    virtual Ref<Entity> Spawn(bool isClient, const std::string& characterKey, Ref<Entity> template_,
                              int roomCharacterID);
    /// Starts the camera's intro, once the player has been spawned.
    virtual void AimCamera() { RoomFiller::AimCameraAt(localPlayer); }
    /// Whether bots on the player's team take the settings meant for team mates.
    virtual RoomFiller::Difficulty BotDifficulty() const { return RoomFiller::Difficulty::Alike; }

    /// The slots left for bots, in spawning order.
    std::vector<int> roomPlayerIDs;

private:
    void OnCreate() override { BecomeInstanceOrDestroy(this); }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Init(); }
    RoomFiller Filler();

    int clientPlayerIndex = -1;
};
