#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

struct Rank {
    std::string name = "NIL";
    /// The highest rating that still belongs to this rank.
    int mmr = -1;
    FIELDS(name, mmr)
};

class RankTable : public Asset {
public:
    std::vector<Rank> ranks;
    FIELDS(ranks)

    /// The last rank for a rating above them all; null if there are no ranks.
    const Rank* GetRank(int mmr) const;
};

/// The rating that each placement earns.
class MmrRewards : public Asset {
public:
    struct Placement {
        int baseValue = 0;
        int noChange = 0;
        FIELDS(baseValue, noChange)
    };

    /// By placement; row 0 is never read.
    std::vector<Placement> placements;
    FIELDS(placements)

    /// Both values are -1 for a placement without a row.
    Placement GetPlacementValues(int placement) const;
};

struct CharacterMmr {
    int rankBaseIncrement = 20;
    int rankToIncrement = 5;
    int rankIncrement = 15;
    int rankSymbolChange = 5;
    int ratingChangesDifference = 100;
    FIELDS(rankBaseIncrement, rankToIncrement, rankIncrement, rankSymbolChange,
           ratingChangesDifference)
};
