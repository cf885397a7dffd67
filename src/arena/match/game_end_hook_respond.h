#pragma once

#include "engine/content/asset.h"

/// The backend's answer to the last match, which the result screens show. Match and result scenes
/// share "values/match/game_end".
class GameEndHookRespond : public Asset {
public:
    /// The change of the selected character's rating.
    int mmrOffset = 0;
    /// Earned by this match.
    int seasonPoints = 0;
    /// The player's new total.
    int milestonePoints = 0;
    bool isRankUp = false;
    bool isDoubleCandy = false;
    int isFirstWin = 0;
    FIELDS(mmrOffset, seasonPoints, milestonePoints, isRankUp, isDoubleCandy, isFirstWin)
};
