#pragma once

#include <string>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "foundation/data/game_mode_data.h"

class Button;
class Image;
class IncrementTable;
class Label;
class RandomNameGeneratorSystem;

namespace Matchmaking {

/// The counter of players found.
struct PlayersFound {
    std::string format = "Players found {0} / {1}";
    Ref<Label> text;
    /// One for each seat of the largest mode. Its first child shows while the seat is taken.
    std::vector<Ref<Entity>> seats;
    FIELDS(format, text, seats)

    int maxPlayerCount = 0;
    int playerCount = 0;

    /// Starts with the local player alone.
    void Init(int max);
    void SetPlayerCount(int value);
};

/// In seconds.
struct WaitTime {
    float min = 0.1F;
    float max = 1;
    FIELDS(min, max)

    float Random() const { return ::Random::Range(min, max); }
};

/// Which tip comes next, remembered between runs.
struct Tutorial {
    static constexpr const char* KEY = "MATCHMAKING_TUTORIAL";

    int id = 0;

    void Init();
    void StepUp();
};

/// The screen before a match. Offline it finds the bots one by one; online it is the server's
/// lobby, in which the host asks for bots until the match is full.
class Matchmaking_Offline : public Component {
public:
    /// How many the server's matches hold, by mode.
    static constexpr int SUGAR_RUSH_MAX_PLAYER = 6;
    static constexpr int BATTLE_ROYAL_MAX_PLAYER = 10;
    static constexpr int PAYLOAD_MAX_PLAYER = 6;
    static constexpr int RPS_MAX_PLAYER = 9;

    /// Divides the waits of a player's first matches.
    float ftueSpeedUp = 5;
    Ref<IncrementTable> expToLevelTable;
    Ref<IncrementTable> costToLevelTable;
    Ref<GameModeDataArray> gameModeDataArray;
    WaitTime waitTime;
    Ref<RandomNameGeneratorSystem> RNGS;
    Ref<StringArray> tutorialStrings;
    Ref<Label> tutorialText;
    Ref<Button> cancelButton;
    Ref<Button> tutorialStepUpClickArea;
    PlayersFound playersFound;
    OptionalRef<Entity> cheatPanel;
    OptionalRef<Label> autoStartText;
    FIELDS(ftueSpeedUp, expToLevelTable, costToLevelTable, gameModeDataArray, waitTime, RNGS,
           tutorialStrings, tutorialText, cancelButton, tutorialStepUpClickArea, playersFound,
           cheatPanel, autoStartText)

    /// The screen created last.
    static inline Ref<Matchmaking_Offline> Instance;

    /// Takes the mode's number on the wire; 0 for an unknown one.
    static int GetMaxPlayers(int gameMode);
    static const std::string& SelectedMode();

    /// The selected mode and its map on offer; empty where the catalogue has none.
    const ::GameModeData& GameModeData() const;
    ::Map Map() const;

    /// For the lobby: shows the count, and lets the host go on asking for bots.
    void SetTotalMultiPlayer(int count, bool resetAddingBot);
    /// For the lobby: reports the start and loads the online match's scene.
    void StartMultiplayerGame(const std::string& onlineSceneName);

    void Cancel();
    void NextTutorial();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;

    Routine FindPlayers();
    bool isRoomFull() const { return bots + 1 >= playersFound.maxPlayerCount; }
    void RefreshPlayerCount() { playersFound.SetPlayerCount(bots + 1); }
    void BeginGame();
    void StartMatch(const std::string& matchScene);
    void TrackGameStart() const;
    int matchMakingTime() const;

    void RequestBot();
    std::string PickBotCharacter();

    Tutorial tutorial;
    Dice random;
    std::string sceneName;
    int bots = 0;
    /// Seconds until the host's next request; idle at 0 and below.
    float countDownToRequestBot = 0;
    float loadedAt = 0;
    /// A scene has been asked for, so nothing else may be.
    bool isLeaving = false;
};

/// Names and shows the mode and the map that are about to be played.
class MatchMakingMapInfo : public Component {
public:
    Ref<Label> gameMode;
    Ref<Label> mapName;
    Ref<Image> modeIcon;
    Ref<Image> mapImage;
    Ref<GameModeDataArray> gameModeData;
    FIELDS(gameMode, mapName, modeIcon, mapImage, gameModeData)

private:
    void OnStart() override;
};

}  // namespace Matchmaking
