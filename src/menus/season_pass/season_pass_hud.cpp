/*
 * Turns a count of season points into a tier number and a progress bar, with GetHighest picking
 * the tier that Fill then measures from.
 */
#include "menus/season_pass/season_pass_hud.h"

#include "backend/tables/rewards.h"
#include "backend/viewers/user_season_viewer.h"
#include "engine/content/register.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/helpers/array_extensions.h"

REGISTER(SeasonPassHUD)

using RewardExtensions::GetPointsNeededScaled;

int SeasonPassHUD::GetHighest(int userSeasonPoints, const std::vector<BattlePassReward>& rewards) {
    int highest = 0;
    for (int tier = 0; tier < std::ssize(rewards); ++tier) {
        // Keeps the last match without stopping early, so the thresholds are expected to rise from
        // tier to tier.
        if (userSeasonPoints >= GetPointsNeededScaled(rewards[tier])) {
            highest = tier;
        }
    }
    return highest;
}

void SeasonPassHUD::Fill(int userSeasonPoints) {
    const std::vector<BattlePassReward>& rewards = BackendSystem::UserSeasonViewer::seasonRewards();
    const int tier = GetHighest(userSeasonPoints, rewards);
    const int start = GetPointsNeededScaled(ArrayExtensions::GetClamped(rewards, tier));
    // With scaled thresholds 0, 100 and 250, 130 points give tier 1, start 100 and span 150, shown
    // as 30/150.
    const int span = GetPointsNeededScaled(ArrayExtensions::GetClamped(rewards, tier + 1)) - start;

    indexText->SetText(std::to_string(tier));
    progressText->SetText(Format("{0}/{1}", userSeasonPoints - start, span));
    progress->SetRange(0, static_cast<float>(span));
    progress->SetValue(static_cast<float>(userSeasonPoints - start));
}
