/*
 * Finds the rank for a rating and the reward row for a placement, logging a warning when there is
 * nothing to return.
 */
#include "foundation/progression/rating_tables.h"

#include <algorithm>

#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

REGISTER(RankTable)
REGISTER(MmrRewards)

const Rank* RankTable::GetRank(int mmr) const {
    if (ranks.empty()) {
        Log::Warning("Ranks is empty, returning default");
        return nullptr;
    }
    // Ranks must be in rising order of mmr, since the first limit not below the rating wins. With
    // limits 100 and 200, a rating of 100 gives the first rank and 101 the second.
    const auto rank = std::ranges::find_if(ranks, [&](const Rank& it) { return it.mmr >= mmr; });
    return rank == ranks.end() ? &ranks.back() : &*rank;
}

MmrRewards::Placement MmrRewards::GetPlacementValues(int placement) const {
    // With four rows, placements 1 to 3 are valid.
    if (placement < 1 || placement >= std::ssize(placements)) {
        Log::Warning(Format("placement exceed indeed of {0}'s placements", assetName));
        return {-1, -1};
    }
    return placements[placement];
}
