/*
 * Builds the list of login steps once, then walks it by index. Each step but the last is handed a
 * callback that re-enters `NextCacheActions` when it succeeds, so two steps never start side by
 * side.
 */
#include "backend/startup/cache_actions.h"

#include "backend/controllers/transactions_controller.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

CacheActions::CacheActions(Callback<> lastStep, Callback<> onRejected, Callback<float> onCache)
    : onRejected(onRejected), onCache(std::move(onCache)) {
    using Ledger = BackendSystem::TransactionsController;
    const Callback<> next{this, &CacheActions::NextCacheActions};
    // The answer's content is dropped here, since the chain only needs to know that it came.
    const BackendAnswer onAnswer{this, [next](const Bundle&) { next(); }};
    const BackendFailure onFailure{this, [onRejected](const CloudError&) { onRejected(); }};

    actions = {
        [=] {
            BackendSystem::CacheProfileData({onAnswer, onRejected});
        },
        [=] { BackendSystem::CacheGameValue(next, onRejected); },
        [=] { BackendSystem::CacheUserValues(next, onRejected); },
        [=] { Ledger::GetBalance(onAnswer, onFailure); },
        [=] { Ledger::ListTransactions(onAnswer, onFailure); },
        [=] { BackendSystem::ListFriends(next, onRejected); },
        [=] { BackendSystem::GetTime(next, onRejected); },
        lastStep,
    };
}

void CacheActions::NextCacheActions() {
    // The index starts at -1, so the first call runs step 0. With eight steps the progress goes
    // from 1/9 to 8/9.
    ++index;
    // Before the step, so that whatever the last step does to the progress is not undone.
    onCache(static_cast<float>(index + 1) / static_cast<float>(actions.size() + 1));
    try {
        // A call after the last step makes `at` throw, which also ends in `onRejected`.
        actions.at(index)();
    } catch (const std::exception& error) {
        Log::Error(Format("Login step {0} failed: {1}", index + 1, error.what()));
        onRejected();
    }
}
