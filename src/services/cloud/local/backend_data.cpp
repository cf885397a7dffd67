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
        data.gameStore.Set(key, Content::Data(std::string("server/tables/") + file).ToBundle());
    }
    LoadValue(Content::Data("server/rules"), data.rules);
    data.expToLevel = ReadCurve("exp_to_level_table");
    data.costToLevel = ReadCurve("cost_to_level_table");
    data.mmrToRank = ReadCurve("mmr_to_rank_table");
    return data;
}
