#pragma once

#include "backend/backend_system.h"

/// What the player has gained and spent over the account's life, for analytics.
struct BackendSystem::TransactionGroup {
    struct Total {
        int gained = 0;
        /// A positive number.
        int spent = 0;

        /// Counts a signed amount on the side where it belongs.
        void Count(int amount) { (amount > 0 ? gained : spent) += amount > 0 ? amount : -amount; }
    };

    Total coins;
    Total gems;
};

class BackendSystem::TransactionsViewer {
public:
    static const TransactionGroup& GetTransactionGroup();
};
