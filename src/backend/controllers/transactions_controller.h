#pragma once

#include "backend/backend_system.h"

/// The login's two reads of the ledger.
class BackendSystem::TransactionsController {
public:
    /// Replaces the local balance.
    static void GetBalance(BackendAnswer onComplete, BackendFailure onError);
    /// Works the totals out afresh from the history.
    static void ListTransactions(BackendAnswer onComplete, BackendFailure onError);
};
