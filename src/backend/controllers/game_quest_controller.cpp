/*
 * Copies the quest table of the game store into the cache: the season points, the chest tiers and
 * the entries with their targets. An absent store changes nothing.
 */
#include "backend/controllers/game_quest_controller.h"

#include "backend/backend_cache.h"
#include "engine/core/bundle_fields.h"
#include "foundation/game_debug.h"
#include "foundation/helpers/enum_parser.h"

void BackendSystem::GameQuestController::Load(const Bundle& store) {
    if (store.IsNull()) {
        return;
    }
    const Bundle& stored = store["GAME_QUESTS"];
    GameQuests& table = Cache().gameQuests;
    table.dailySeasonPoints = stored["dailySeasonPoints"].AsInt();
    table.weeklySeasonPoints = stored["weeklySeasonPoints"].AsInt();
    table.specialChestTiers = FromBundle<std::vector<int>>(stored["specialChestTiers"]);

    // The points and tiers above have been replaced by now, so an empty list still renews those
    // while the old entries stay.
    if (stored["entries"].AsList().empty()) {
        GameDebug::LogWarning("0 == entriesCount");
        return;
    }
    table.entries.clear();
    for (const Bundle& entry : stored["entries"].AsList()) {
        table.entries.push_back({
            .type = EnumParser::ParseToType(entry["type"].AsString(), QuestType::Damage),
            .description = entry["description"].AsString(),
            .pointsNeeded = FromBundle<QuestPointsNeeded>(entry["pointsNeeded"]),
        });
    }
}
