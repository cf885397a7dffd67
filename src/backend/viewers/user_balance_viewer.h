/*
 * Gives read access to the balance, by key or through shortcuts for coins and gems.
 */
#pragma once

#include "backend/backend_system.h"
#include "backend/records/user_balance.h"

class BackendSystem::UserBalanceViewer {
public:
    static const std::vector<Currency>& currencies();
    /// 0 for an unknown currency.
    static int GetAmount(std::string_view key);
    static int GetCoinCount();
    static int GetGemCount();
};
