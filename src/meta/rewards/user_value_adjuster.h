#pragma once

#include <string>
#include <vector>

#include "foundation/gacha_item.h"

namespace CollectReward {

/// How the coins of a reward were earned, for analytics.
struct CoinRewardType {
    bool isFree = false;
    std::string reason;
};

/// Mirrors in the cache a reward that the backend has stored. It writes nothing back.
struct UserValueAdjuster {
    /// The ledger's answer has brought the balance up to date already.
    bool dontModifyCurrency = false;
    CoinRewardType coinRewardType;

    void AdjustBackend(const std::vector<GachaItem>& items) const;
    /// An item that cannot be applied is warned about and skipped.
    void TryAdjustBackend(const GachaItem& item) const;
    void AdjustSoftCurrency(const GachaItem& item) const;
    void AdjustHardCurrency(const GachaItem& item) const;
};

}  // namespace CollectReward
