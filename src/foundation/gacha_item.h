#pragma once

#include <string>
#include <vector>

#include "engine/core/bundle.h"

enum class GachaItemType { NONE = -1, Unlock, Shards, Coins, GameMode, Skin, Gems, Emote };

/// One item of a reward.
struct GachaItem {
    GachaItemType type = GachaItemType::NONE;
    /// Whose unlock, shards or skin it is.
    std::string character = "<CHARA>";
    std::string gameMode = "<GAME_MODE>";
    /// The key of a skin or an emote.
    std::string value;
    int amount = -1;

    /// Reads a backend reward and the tier of the chest that it comes in. A null reward gives the
    /// dummy item and leaves `tier` as it is.
    static std::vector<GachaItem> GetItems(const Bundle& reward, int& tier);
    static std::vector<GachaItem> GetItemsFromBundle(const Bundle& reward);
    /// One coins item without an amount, so that the reward page has something to show.
    static std::vector<GachaItem> GetDummy();
};

namespace CollectReward::Parser {
/// The type that the backend means by a text; an unknown one is warned about and gives `NONE`.
GachaItemType GetType(std::string_view text);
}  // namespace CollectReward::Parser
