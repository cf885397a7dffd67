/*
 * Looks up and edits the player's loaded records in memory; the pointers and references it hands
 * out point into those records, so a change made through them lasts only once the caller stores
 * the record.
 */
#include "services/cloud/local/records.h"

#include "services/cloud/local/call.h"

namespace Server {

Characters::Games* Characters::Character::GamesIn(std::string_view gameMode) {
    const std::map<std::string_view, Games*> byMode = {{"Orb Rush", &orbRush},
                                                       {"Battle Royale", &battleRoyale},
                                                       {"Payload", &payload},
                                                       {"RPS Mode", &rpsMode}};
    return byMode.contains(gameMode) ? byMode.at(gameMode) : nullptr;
}

Characters::Character* Characters::Find(std::string_view key) {
    const auto found = std::ranges::find(characters, key, &Character::key);
    // A stored character without a key loads with an empty one, so an empty key must not count as
    // a match. Adding to the list can invalidate the pointer.
    return found == characters.end() || key.empty() ? nullptr : &*found;
}

std::vector<std::string> Characters::Keys() const {
    std::vector<std::string> keys;
    for (const Character& character : characters) {
        if (!character.key.empty()) {
            keys.push_back(character.key);
        }
    }
    return keys;
}

UserSeasonRecord& Seasons::Of(int id) {
    const auto found = std::ranges::find(seasons, id, &UserSeasonRecord::id);
    // A later call may add a season and move the list, which leaves earlier references dangling.
    return found != seasons.end() ? *found : seasons.emplace_back(UserSeasonRecord{.id = id});
}

void MarkTutorialDone(const Account& account, const std::string& tutorial) {
    Bundle records = account.Value(kRecordsKey);
    // A tutorial that is already listed causes no write.
    if (!Contains(records["tutorialDone"].AsList(), Bundle(tutorial))) {
        records.Edit("tutorialDone").Add(tutorial);
        account.SetValue(kRecordsKey, records);
    }
}

}  // namespace Server
