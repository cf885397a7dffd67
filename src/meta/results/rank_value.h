#pragma once

#include "engine/core/object.h"

class IncrementTable;

/// Where a rank begins and ends on the rating scale.
struct RankValue {
    int CurrRankTotalMMR = 0;
    int CurrMmrRank = 0;
    int NextRankIncrement = 0;
    int NextRankValue = 0;
    int NextMmrRank = 0;

    static RankValue CreateWithMMR(int currMmr, Ref<IncrementTable> table);
    static RankValue CreateWithRank(int rank, Ref<IncrementTable> table);

    /// Ranks begin at 1, and anything lower counts as that.
    void Init(int currMmrRank, Ref<IncrementTable> table);
    /// 0 where this rank begins and 1 where the next does. A rating may lie outside.
    float GetRatio(int mmr) const;
};
