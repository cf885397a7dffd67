/*
 * Looks up in a rating table where a rank begins and where the next one does, and from these
 * places a rating on a bar. Both factories end in `Init`, which fills the fields.
 */
#include "meta/results/rank_value.h"

#include "foundation/progression/increment_table.h"

namespace {

/// The progression scalar does not apply to ratings.
constexpr float kUnscaled = 1;

}  // namespace

RankValue RankValue::CreateWithMMR(int currMmr, Ref<IncrementTable> table) {
    return CreateWithRank(IncrementTableExtenstions::GetIndex(table, currMmr, kUnscaled), table);
}

RankValue RankValue::CreateWithRank(int rank, Ref<IncrementTable> table) {
    RankValue value;
    value.Init(rank, table);
    return value;
}

void RankValue::Init(int currMmrRank, Ref<IncrementTable> table) {
    CurrMmrRank = std::max(currMmrRank, 1);
    CurrRankTotalMMR = table->GetValue(CurrMmrRank, kUnscaled);
    NextMmrRank = CurrMmrRank + 1;
    NextRankIncrement = IncrementTableExtenstions::GetIncrement(table, NextMmrRank, kUnscaled);
    NextRankValue = table->GetValue(NextMmrRank, kUnscaled);
}

float RankValue::GetRatio(int mmr) const {
    // With a rank that begins at 100 and an increment of 20, 110 gives 0.5 and 95 gives -0.25.
    return static_cast<float>(mmr - CurrRankTotalMMR) / static_cast<float>(NextRankIncrement);
}
