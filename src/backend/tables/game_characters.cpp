/*
 * Starts with a built-in character table, which `Load` replaces as a whole from the store's data.
 * The two are not merged, so a built-in character that the store does not list is gone afterwards.
 */
#include "backend/tables/game_characters.h"

#include "foundation/helpers/enum_parser.h"

GameCharacters::GameCharacters() {
    using enum Rarity;
    using enum ObtainBy;
    characters = {
        {"Tumbo", common, Starter},     {"Spider", epic, In_App_Purchase},
        {"Boo", epic, Gacha},           {"Velka", uncommon, Gacha},
        {"Hedgeward", epic, Gacha},     {"Kamo", rare, Gacha},
        {"Blue", rare, Milestone},      {"Enti", rare, Milestone},
        {"Belobob", common, Milestone}, {"Lick", common, Milestone},
    };
}

void GameCharacters::Load(const Bundle& store) {
    // A null store leaves the present table as it was.
    if (store.IsNull()) {
        return;
    }
    characters.clear();
    // The store's order is kept, and a repeated key is added twice.
    for (const Bundle& entry : store["GAME_CHARACTERS"]["characters"].AsList()) {
        characters.push_back({
            .key = entry["key"].AsString(),
            .rarity = EnumParser::ParseToType(entry["rarity"].AsString(), Rarity::common),
            .obtainBy = EnumParser::ParseToType(entry["obtainBy"].AsString(), ObtainBy::NIL),
        });
    }
}
