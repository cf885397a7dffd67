#pragma once

#include "backend/backend_system.h"
#include "backend/records/user_balance.h"

/// Changes the local balance only: for mirroring what the backend has already charged or paid.
class BackendSystem::UserBalanceController {
public:
    /// Raised with the new amount on every adjustment, even one of 0.
    static inline Event<int> onGemAdjusted;
    static inline Event<int> onCoinAdjusted;

    static void AdjustGems(int adjustment);
    static void AdjustCoins(int adjustment);
    static void SetGems(int goal);
    static void SetCoins(int goal);
    /// Raises no event and counts toward no total. An unknown currency is added.
    static void AdjustBalance(std::string_view key, int adjustment);
};
