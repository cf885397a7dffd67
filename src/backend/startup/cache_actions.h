#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"

/// The login chain: the reads that fill the cache, each started by the success of the one before.
/// Destroying it abandons the chain.
class CacheActions : public Object {
public:
    /// `lastStep` runs once everything is cached. A step that fails or throws ends the chain in
    /// `onRejected`. `onCache` hears the progress, which stays below 1.
    CacheActions(Callback<> lastStep, Callback<> onRejected, Callback<float> onCache = {});

    /// Starts the next step; call it once, after logging in, to start the chain.
    void NextCacheActions();

private:
    int index = -1;
    Callback<> onRejected;
    Callback<float> onCache;
    std::vector<std::function<void()>> actions;
};
