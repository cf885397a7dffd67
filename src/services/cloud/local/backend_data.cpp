#include "services/cloud/local/backend_data.h"

#include <fstream>
#include <sstream>

#include "engine/content/content.h"
#include "engine/content/field_types.h"

namespace {

/// Each key of the game store, with its file in content/server/tables.
constexpr std::pair<const char*, const char*> kTables[] = {
    {"Version", "version"},
    {"GAME_SEASONS", "seasons"},
    {"GAME_MILESTONES", "milestones"},
    {"GAME_GAMEMODES", "game_modes"},
    {"GAME_UPGRADE_VALUES", "upgrade_values"},
    {"GAME_SHOP_CATEGORY_ORDER", "shop_category_order"},
    {"GAME_SHOP_FIXED_ITEMS", "shop_fixed_items"},
    {"GAME_SHOP_DAILY_ITEMS", "shop_daily_items"},
    {"GAME_SHOP_RANDOM_ITEM_COSTS", "shop_random_item_costs"},
    {"GAME_SKINS", "skins"},
    {"GAME_EMOTES", "emotes"},
    {"GAME_GACHA", "gacha"},
    {"GAME_QUESTS", "quests"},
    {"WELCOME_CHALLENGE", "welcome_challenge"},
    {"VICTORY_CHALLENGE", "victory_challenge"},
    {"GAME_CHARACTERS", "characters"},
};

/// A character's row of the table of characters is written with it in the roster, and a skin's row
/// of the table of skins in the skins, unless a table of its own is written. Read as text, as the
/// curves below are.
Bundle CharacterRows() {
    const Node& rarities = Content::File("settings/rarities").Require("values");
    Bundle rows = Bundle::EmptyList();
    for (const Node& entry : Content::File("settings/roster").Require("entries").List()) {
        const Node& rarity = entry.Require("rarity");
        if (rarity.Int() < 0 || rarity.Int() >= std::ssize(rarities.List())) {
            rarity.Fail("there is no such rarity in settings/rarities");
        }
        rows.Add(Bundle::Of(
            {{"key", entry.Require("name").Text()},
             {"rarity", rarities.List()[static_cast<size_t>(rarity.Int())].Require("key").Text()},
             {"obtainBy", entry.Require("obtainBy").Text()}}));
    }
    return Bundle::Of({{"characters", rows}});
}

Bundle SkinRows() {
    Bundle rows = Bundle::EmptyList();
    const Node& file = Content::File("settings/skins");
    for (const Node& character : file.Require("value").Require("characterSkins").List()) {
        const std::string& owner = character.Require("characterKey").Text();
        for (const Node& skin : character.Require("skins").List()) {
            // A character's own look comes with it.
            if (skin.Require("key").Text() != owner) {
                rows.Add(Bundle::Of({{"key", skin["key"].Text()},
                                     {"character", owner},
                                     {"tier", skin.Require("tier").Int()}}));
            }
        }
    }
    return Bundle::Of({{"skins", rows}});
}

Bundle Table(const std::string& file) {
    const std::string path = "server/tables/" + file;
    if (!Content::Exists(path) && file == "characters") {
        return CharacterRows();
    }
    if (!Content::Exists(path) && file == "skins") {
        return SkinRows();
    }
    return Content::Data(path).ToBundle();
}

/// The game shows and subtracts what these tables say, so the backend reads the very same files.
/// It reads them as text because their asset class belongs to the game, a layer above.
Server::Curve ReadCurve(const std::string& name) {
    const std::string file = "resources/increment_tables/" + name + ".yaml";
    std::ostringstream text;
    text << std::ifstream(Content::Root() / file).rdbuf();
    const Node table = Node::Parse(text.str(), file);

    Server::Curve curve;
    int total = 0;
    for (const Node& entry : table.Require("entries").List()) {
        const int increment = entry.Require("increment").Int();
        total += increment;
        curve.push_back({increment, total});
    }
    return curve;
}

}  // namespace

BackendData BackendData::Load() {
    BackendData data;
    for (const auto& [key, file] : kTables) {
        data.gameStore.Set(key, Table(file));
    }
    LoadValue(Content::Data("server/rules"), data.rules);
    data.expToLevel = ReadCurve("exp_to_level_table");
    data.costToLevel = ReadCurve("cost_to_level_table");
    data.mmrToRank = ReadCurve("mmr_to_rank_table");
    return data;
}
