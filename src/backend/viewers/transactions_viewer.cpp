/*
 * Hands out the cached transaction totals by reference, without a copy.
 */
#include "backend/viewers/transactions_viewer.h"

#include "backend/backend_cache.h"

const BackendSystem::TransactionGroup& BackendSystem::TransactionsViewer::GetTransactionGroup() {
    return Cache().transactionGroup;
}
