#pragma once

#include "services/cloud/local/call.h"

// Both functions store all that they give, and answer it as the reward page reads it:
// {"tier": chest tier or 0, "items": [{"type", "amount", "character", "gameMode", "value"}]}.
// The reason goes into the ledger.

namespace Server {

Bundle OpenChest(Call& call, int tier, const std::string& reason);

/// Gives one row of a designer table. Shards go to the argument "selectedCharacter". The reward
/// page would add an unlock a second time, so one that is already owned becomes coins.
Bundle GiveReward(Call& call, const RewardRow& reward, const std::string& reason);

}  // namespace Server
