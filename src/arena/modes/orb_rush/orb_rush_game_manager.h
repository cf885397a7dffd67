#pragma once

#include "foundation/objects/scene_singleton.h"

class Animator;
class CharacterList;
class IntValue;
class Joystick;
class OrbCarrier;
class PlayerHandler;
class PlayerSessionRecordValue;
class PlayerSessionRecordValues;
class RandomNameGeneratorSystem;

/// Sets up a single-player Orb Rush: the player on the first team, and bots in all other slots.
class OrbRushGameManager : public SceneSingleton<OrbRushGameManager> {
public:
    enum class GameState { PRE_GAME, START, PAUSE, END, NONE };

    Ref<PlayerSessionRecordValues> PlayerSessionRecords;
    /// Receives the local player's room slot.
    Ref<IntValue> clientGameSessionPlayerID;
    Ref<CharacterList> characterListSO;
    Ref<Joystick> joystick;
    Ref<RandomNameGeneratorSystem> RNGS;
    /// Seconds for which `objectiveAnim` shows and nobody moves.
    float objectiveDuration = 0;
    Ref<Animator> objectiveAnim;
    FIELDS(PlayerSessionRecords, clientGameSessionPlayerID, characterListSO, joystick, RNGS,
           objectiveDuration, objectiveAnim)

    /// The local player first.
    std::vector<Ref<PlayerHandler>> playerObjs;
    GameState currGameState = GameState::NONE;

    static void PauseGame() { Instance()->currGameState = GameState::PAUSE; }
    static void EndGame() { Instance()->currGameState = GameState::END; }
    /// Makes a slot's record follow a carrier's orbs, and counts them for its team.
    static void Bind(Ref<OrbCarrier> carrier, Ref<PlayerSessionRecordValue> record);

private:
    void OnCreate() override;
    void OnStart() override;
    void SpawnCharacters(int localSlot, int localTeam);
    Routine PreGame();
    void StartGame();
};
