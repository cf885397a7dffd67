#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

using BackendCall = std::function<void(Callback<> onComplete, Callback<> onError)>;

/// Stores, under the loading overlay, a change that the cache holds already. The two must not stay
/// apart, so a failure leaves two ways on: to try again, or to restart and read the cache anew.
/// All of this outlasts the screen that asked, so `call` must not refer to it.
void RetryOrRestart(const BackendCall& call, const std::string& failureMessage,
                    const Callback<>& onStored);
