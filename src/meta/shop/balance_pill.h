#pragma once

#include <string>

#include "engine/core/event.h"

class Component;

/// What the gem and the coin pills share: where a click on them leads, and the cheat that fills
/// their balance.
namespace BalancePill {

using Transact = void (*)(int amount, const std::string& description, Callback<> onComplete,
                          Callback<> onError);

/// Runs `open` unless the pill's page is waiting for the backend: such a page switches its buttons
/// off, and must not be left.
void Open(const Component& pill, void (*open)());

/// Adds `amount` through `transact` behind the loading overlay. `description` names the amount
/// as {0}.
void GrantCheat(Transact transact, int amount, const std::string& description);

}  // namespace BalancePill
