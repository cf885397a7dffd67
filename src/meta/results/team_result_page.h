#pragma once

#include <array>

#include "engine/scene/layer.h"
#include "meta/results/game_result_page.h"

class Animator;
class IntValue;
class PlayerSessionRecordValue;
class PlayerSessionRecordValues;
class ResultCharacter;

namespace TumboFray::GameResults {

/// The result of a team match: the player's team and, where the scene has places for it, another.
class TeamResultPage : public GameResultPage {
public:
    static constexpr int TEAM_SIZE = 3;

    /// The local player's room slot.
    Ref<IntValue> clienGameSessionPlayerID;
    Ref<IntValue> playerCount;
    Ref<PlayerSessionRecordValues> PlayerSessionRecords;
    /// Has a state "enter".
    Ref<Animator> timeline;
    Ref<Entity> winObj;
    Ref<Entity> loseObj;
    LayerMask teamMask;
    LayerMask oppoMask;
    std::vector<Ref<ResultCharacter>> playerTeam;
    std::vector<Ref<ResultCharacter>> opponentTeam;
    FIELDS_WITH_BASE(GameResultPage, clienGameSessionPlayerID, playerCount, PlayerSessionRecords,
                     timeline, winObj, loseObj, teamMask, oppoMask, playerTeam, opponentTeam)

private:
    /// A place that nobody filled is missing.
    using Team = std::array<Ref<PlayerSessionRecordValue>, TEAM_SIZE>;

    void OnStart() override;
    int localPlayerRoomCharacterID() const;
    int localPlayerTeamID() const { return localPlayerRoomCharacterID() / TEAM_SIZE; }
    void ExtractFromSessionRecorder();
    void ShiftClientToFirstInTeam();
    void AssignMVP() const;
    static void SetTeamCharacters(const std::vector<Ref<ResultCharacter>>& team,
                                  const Team& records, LayerMask layerMask, bool isTeamWin);

    Team teammates;
    Team opponents;
};

}  // namespace TumboFray::GameResults
