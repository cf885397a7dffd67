#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

class Label;
class PlayerHandler;

/// The two teams' scores, by team index.
class PinballScores {
public:
    /// An index that is no team's is logged, and changes or gives nothing.
    void AddScore(int teamID, float score);
    float GetScore(int teamID) const;
    /// The first team with at least this score, or -1.
    int IsScoreReached(float score) const;

private:
    bool IsTeam(int teamID) const { return teamID >= 0 && teamID < std::ssize(teamScores); }

    std::array<float, 2> teamScores{};
};

/// Scores the bounces of pushed characters. A combo pays its sum times its length.
class PinballGameManager : public Component {
public:
    static constexpr float WIN_CONDITION = 1500;
    /// Missing in every other mode.
    static inline Ref<PinballGameManager> instance;

    static void AccumulateScores(Ref<PlayerHandler> player, float score);
    /// Ends the character's combo and pays it to the character's team.
    static void FinalizeScores(Ref<PlayerHandler> player);
    static void AddScore(int teamID, float score);
    static float GetScore(int teamID) { return instance->scores.GetScore(teamID); }

private:
    struct AccumulateScore {
        Ref<PlayerHandler> player;
        std::vector<float> scores;
    };

    void OnCreate() override;
    std::vector<float>& ComboOf(Ref<PlayerHandler> player);

    PinballScores scores;
    std::vector<AccumulateScore> accumulateScores;
};

class PinballScoreUI : public Component {
public:
    static inline Ref<PinballScoreUI> Instance;

    /// By team index.
    std::vector<Ref<Label>> scoreText;
    /// By team index; the local team's is switched on.
    std::vector<Ref<Entity>> ownTeamMarks;
    FIELDS(scoreText, ownTeamMarks)

    static void DisplayScore(int teamID, const std::string& value);

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(MarkOwnTeam()); }
    Routine MarkOwnTeam();
};
