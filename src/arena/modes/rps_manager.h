#pragma once

#include <array>
#include <span>
#include <vector>

#include "foundation/objects/scene_singleton.h"

class IntValue;
class PlayerHandler;
class RPSScoreHUD;
class TargetPointingArrow;

struct PlayerBounty {
    Ref<PlayerHandler> Player;
    /// The knock-outs credited to the character.
    int Bounty = 0;
};

/// The members of one team.
struct PlayerBountys {
    std::vector<PlayerBounty> collection;
};

struct TeamScore {
    int TeamID = 0;
    int Score = 0;
};

/// The mode of three teams, each of which can hurt only one other. A knock-out scores one; the
/// first team at the goal wins, and at sudden death any difference in the scores decides.
///
/// The static functions do nothing, or find nothing, in a scene without a manager.
class RPSManager : public SceneSingleton<RPSManager> {
public:
    enum class TEAM_TYPE { ROCK, PAPER, SCISSORS, TOP };
    static constexpr int kTeams = 3;

    Ref<IntValue> amountToWin;
    Ref<RPSScoreHUD> hud;
    /// Point at somebody whom the player's team can hurt, and at somebody who can hurt it.
    Ref<TargetPointingArrow> targetArrow;
    Ref<TargetPointingArrow> enemyPointingArrow;
    FIELDS(amountToWin, hud, targetArrow, enemyPointingArrow)

    /// Deals the types, unless the server has. Only the first call counts.
    static void _InitManager();
    static void _AddPlayer(Ref<PlayerHandler> handler);
    static void _SetArrow();
    /// Shows for a moment who beats whom.

    /// Credits a knock-out to this character's team. A summoned helper earns none.
    static void _AddPlayerBounty(Ref<PlayerHandler> handler);
    static void _RemoveBounty(Ref<PlayerHandler> handler);
    static int _GetPlayerBountyCount(Ref<PlayerHandler> handler);
    /// The last knock-out ended the match.
    static bool isKillingBlow() { return instance && instance->_isKillingBlow; }
    /// The first character with a bounty: among this one's team mates, or among all.
    static Ref<PlayerHandler> _GetTeammate(Ref<PlayerHandler> source);
    static Ref<PlayerHandler> _GetRandomPlayer();

    /// The online scores, a total for each team in the order of the teams.
    static void _NetworkValueSync(std::span<const int> teamScores);
    /// The online signs, a type for each team. Anything but one team of each type is warned about
    /// and ignored.
    static void _NetworkTeamChange(std::span<const int> teamTypes);

    int winningValue() const;
    /// Teams count from 1.
    TEAM_TYPE TypeOf(int team) const { return teamType.at(team - 1); }
    /// The team that can hurt this one, and the team that this one can hurt.
    int HunterOf(int team) const;
    int PreyOf(int team) const { return HunterOf(HunterOf(team)); }
    /// Highest first; of equal scores, the lower team first.
    std::vector<TeamScore> teamTotalScore() const;
    bool HaveWinningTeam() const;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    void InitManager();
    void AddPlayer(Ref<PlayerHandler> player);
    void ApplyType(const PlayerHandler& player) const;
    void SetPlayerHealthBar(const PlayerHandler& player) const;
    void SetArrow() const;
    void Instruction();
    void HideInstruction();

    static PlayerBounty* FindBounty(Ref<PlayerHandler> player);
    int ScoreOf(int team) const;
    /// The teams in the order of the HUD's slots.
    std::array<int, kTeams> TeamsOnHUD() const;
    void SetTeamScores();
    void SetTeamPlacementHUD() const;
    void SetTeamPlacement() const;
    void SuddenDeath(int phase);
    void EndGame();

    std::array<TEAM_TYPE, kTeams> teamType{TEAM_TYPE::ROCK, TEAM_TYPE::PAPER, TEAM_TYPE::SCISSORS};
    std::array<PlayerBountys, kTeams> teamValues;
    std::vector<Ref<PlayerHandler>> players;
    bool _isKillingBlow = false;
    bool isSuddenDeath = false;
    bool isInitialize = false;
    bool isTeamInitialize = false;
    bool isShowing = false;
    bool isGameEnded = false;
};
