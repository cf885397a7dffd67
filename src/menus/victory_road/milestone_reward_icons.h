#pragma once

#include <string>
#include <vector>

#include "foundation/values/scriptable_value.h"

class Sprite;
struct Reward;

struct MilestoneRewardIcon {
    std::string type;
    /// Not looked at for shards, coins and gems, whose value is an amount.
    std::string value;
    Ref<Sprite> sprite;
    FIELDS(type, value, sprite)
};

/// The pictures of the victory road's rewards. The game's is "menus/reward_icons".
class MilestoneRewardIconValues : public ScriptableValue<std::vector<MilestoneRewardIcon>> {
public:
    static constexpr const char* SHARDS = "Shards";
    static constexpr const char* COINS = "Coins";
    static constexpr const char* GEM = "Gem";

    /// Missing, with a warning, for a reward without a picture.
    Ref<Sprite> GetSprite(const Reward& reward) const;
};
