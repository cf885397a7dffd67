#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "services/cloud/cloud_error.h"

class Cloud;

/// What a screen hears of a backend call. It is dropped when its owner is gone; the cache is
/// brought up to date regardless.
using BackendAnswer = Callback<const Bundle&>;
using BackendFailure = Callback<const CloudError&>;

/// A write of one key of the player's store. The same request may be sent again to retry.
struct WriteUserValueRequest {
    std::string key;
    Bundle value;
    BackendAnswer onResolved;
    BackendFailure onRejected;
};

struct CloudGetRequest {
    Callback<const std::shared_ptr<Cloud>&> onComplete;
    /// Gets a line that can be shown to the player.
    Callback<const std::string&> onFail;
};

struct LoginRequest {
    Callback<> onComplete;
    /// Gets a line that can be shown to the player.
    Callback<const std::string&> onFail;
};

struct CacheProfileDataRequest {
    BackendAnswer onComplete;
    Callback<> onError;
};
