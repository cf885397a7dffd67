/*
 * Turns rewards and chest draws into stored changes of the player's account and a matching list of
 * items for the answer. GiveReward picks the step by the row's type and passes chests on to
 * OpenChest. A chest is drawn in full by ChestDraws, which stores nothing, before Gift gives the
 * totals. Each step of Gift that changes a record loads it afresh and stores it at once, so it
 * keeps what earlier steps stored.
 */
#include "services/cloud/local/rewards.h"

#include <array>
#include <stdexcept>

#include "engine/core/format.h"
#include "services/cloud/local/records.h"
#include "services/cloud/local/tables.h"

namespace Server {
namespace {

/// In the order of the chest table's `rarityChances`.
constexpr std::array<std::string_view, 5> kRarities = {"", "common", "uncommon", "rare", "epic"};

/// Stores each item it is given and lists it for the answer, so that the two cannot differ.
class Gift {
public:
    Gift(Call& call, std::string reason) : call(call), reason(std::move(reason)) {}

    void AddCoins(int amount) {
        call.player.Post({.coins = amount}, reason, call.now);
        items.Add(Bundle::Of({{"type", "Coins"}, {"amount", amount}}));
    }

    void AddGems(int amount) {
        call.player.Post({.gems = amount}, reason, call.now);
        items.Add(Bundle::Of({{"type", "Gem"}, {"amount", amount}}));
    }

    void AddShards(const std::string& key, int amount) {
        auto owned = Load<Characters>(call.player);
        Characters::Character* character = owned.Find(key);
        // Nothing is stored or listed before this check, and the lines below rely on a character
        // being there.
        Require(character != nullptr, "You do not own this character");
        character->exp = AddClamped(character->exp, amount);
        Store(call.player, owned);
        items.Add(Bundle::Of({{"type", "Shards"}, {"character", key}, {"amount", amount}}));
    }

    void AddCharacter(const std::string& key) {
        auto owned = Load<Characters>(call.player);
        if (owned.Find(key)) {
            MakeUpForDuplicate();
            return;
        }
        // The other fields keep their defaults, so a new character starts at level 1 and rank 1
        // with no experience.
        owned.characters.push_back({.key = key});
        Store(call.player, owned);
        items.Add(Bundle::Of({{"type", "Unlock"}, {"character", key}}));
    }

    void AddGameMode(std::string mode) {
        // Who began with Battle Royale is shown Orb Rush in its place on the victory road.
        if (mode == "Battle Royale" && Contains(Load<GameModes>(call.player).modes, mode)) {
            mode = "Orb Rush";
        }
        // The mode is settled before this call, so the stored key and the listed item name the
        // same one. A player who owns Orb Rush as well gets the duplicate coins.
        AddKey(&GameModes::modes, mode, Bundle::Of({{"type", "Game Mode"}, {"gameMode", mode}}));
    }

    void AddSkin(const std::string& key) {
        AddKey(&Skins::own, key, Bundle::Of({{"type", "Skin"}, {"value", key}}));
    }

    void AddEmote(const std::string& key) {
        AddKey(&Emotes::own, key, Bundle::Of({{"type", "Emote"}, {"value", key}}));
    }

    Bundle Answer(int chestTier) const {
        return Bundle::Of({{"tier", chestTier}, {"items", items}});
    }

private:
    // The member pointer picks both the record type to load and the list inside it: Skins::own
    // loads Skins and appends to its own list. For a key that is already there, the prepared item
    // is dropped and coins are given.
    template <class Record>
    void AddKey(std::vector<std::string> Record::*owned, const std::string& key, Bundle item) {
        auto record = Load<Record>(call.player);
        if (Contains(record.*owned, key)) {
            MakeUpForDuplicate();
            return;
        }
        (record.*owned).push_back(key);
        Store(call.player, record);
        items.Add(std::move(item));
    }

    void MakeUpForDuplicate() { AddCoins(call.data.rules.rewards.duplicateCoins); }

    Call& call;
    std::string reason;
    Bundle items = Bundle::EmptyList();
};

/// What the draws of one chest add up to, by the odds that the shop shows.
class ChestDraws {
public:
    explicit ChestDraws(Call& call) : call(call), table(Read<GachaTable>(call.data)) {
        auto owned = Load<Characters>(call.player);
        for (const std::string& key : owned.Keys()) {
            // The list is fixed when the chest is opened, so a character found in this chest gets
            // no shards from it, and one that nears the limit stays in for every draw.
            if (owned.Find(key)->exp < kMaxExp) {
                growing.push_back(key);
            }
        }
        for (const auto& character : Read<CharacterTable>(call.data).characters) {
            if (character.obtainBy == "Gacha" && !owned.Find(character.key)) {
                unfound[character.rarity].push_back(character.key);
            }
        }
    }

    void Draw(int tier) {
        for (int draw = 0; draw < table.drawCounts.at(tier); ++draw) {
            DrawCoinsAndShards();
            DrawCharacter();
        }
    }

    int coins = 0;
    std::map<std::string, int> shards;
    std::vector<std::string> found;

private:
    void DrawCoinsAndShards() {
        const int drawn = call.dice.Range(table.coinDrawMin, table.coinDrawMax + 1);
        // With nobody left to grow, the coins double in place of shards: a draw of 30 adds 60.
        if (growing.empty()) {
            coins += 2 * drawn;
            return;
        }
        coins += drawn;
        const std::string character = call.Pick(growing);
        shards[character] += call.dice.Range(table.cardDrawMin, table.cardDrawMax + 1);
    }

    /// The chance of a rarity with nobody left to find passes to the next one up.
    void DrawCharacter() {
        // One roll is held against the running sum of the chances. With sums that start 0, 0.6 and
        // 0.9, a roll of 0.5 finds a common character, or an uncommon one once no common is left.
        // A roll at or above the last sum finds nobody.
        const float roll = call.dice.Value();
        float chanceSoFar = 0;
        for (std::size_t rarity = 0; rarity < kRarities.size(); ++rarity) {
            chanceSoFar += table.rarityChances.at(rarity);
            std::vector<std::string>& left = unfound[std::string(kRarities[rarity])];
            if (roll < chanceSoFar && !left.empty()) {
                found.push_back(call.Pick(left));
                // Taken out so that later draws of this chest cannot find the same character
                // again. The value compared is the copy in the found list, not an element of the
                // list being changed.
                std::erase(left, found.back());
                return;
            }
        }
    }

    Call& call;
    GachaTable table;
    std::vector<std::string> growing;
    std::map<std::string, std::vector<std::string>> unfound;
};

}  // namespace

Bundle OpenChest(Call& call, int tier, const std::string& reason) {
    ChestDraws draws(call);
    draws.Draw(tier);

    Gift gift(call, reason);
    gift.AddCoins(draws.coins);
    for (const auto& [character, amount] : draws.shards) {
        gift.AddShards(character, amount);
    }
    for (const std::string& character : draws.found) {
        gift.AddCharacter(character);
    }
    return gift.Answer(tier);
}

Bundle GiveReward(Call& call, const RewardRow& reward, const std::string& reason) {
    if (reward.type == "Gacha") {
        // The first character of the value is dropped and the rest is read as the tier, so one
        // character followed by 2 opens tier 2.
        return OpenChest(call, std::stoi(reward.value.substr(1)), reason);
    }
    Gift gift(call, reason);
    if (reward.type == "Coins") {
        gift.AddCoins(std::stoi(reward.value));
    } else if (reward.type == "Gem") {
        gift.AddGems(std::stoi(reward.value));
    } else if (reward.type == "Shards") {
        gift.AddShards(call.TextArgument("selectedCharacter"), std::stoi(reward.value));
    } else if (reward.type == "Character") {
        gift.AddCharacter(reward.value);
    } else if (reward.type == "Game Mode") {
        gift.AddGameMode(reward.value);
    } else if (reward.type == "Skin") {
        gift.AddSkin(reward.value);
    } else if (reward.type == "Emote") {
        gift.AddEmote(reward.value);
    } else {
        throw std::runtime_error(Format("{0} has the unknown type {1}", reason, reward.type));
    }
    return gift.Answer(0);
}

}  // namespace Server
