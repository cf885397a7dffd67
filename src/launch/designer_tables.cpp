/*
 * Checks the designer tables against the record types that read them. CheckEach lists the table
 * folder, looks up each file's reader by name and lets it add unknown keys to one shared list.
 * Mistakes returns that list as it is, while Require turns a list that is not empty into a single
 * exception. A table added to the folder needs an entry in kReaders, or it is reported.
 */
#include "launch/designer_tables.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "backend/tables/cosmetics.h"
#include "backend/tables/game_characters.h"
#include "backend/tables/game_quests.h"
#include "backend/tables/game_tables.h"
#include "backend/tables/rewards.h"
#include "backend/tables/shop_tables.h"
#include "engine/content/content.h"
#include "engine/content/key_check.h"
#include "meta/modules/victory_challenge_module.h"
#include "meta/modules/welcome_challenge_module.h"

namespace {

constexpr std::string_view kFolder = "server/tables/";

/// The game keeps this table's one list under another name.
struct CategoryOrder {
    std::vector<std::string> category;
    FIELDS(category)
};

using Reader = void (*)(const Node&, std::vector<std::string>&);

template <class Record>
void Check(const Node& table, std::vector<std::string>& mistakes) {
    // A default record is enough, since the table is compared with the record's fields.
    Record record{};
    FindUnknownKeys(table, record, mistakes);
}

/// Each file, with the record that the game reads it into. The backend reads some of them too,
/// into records that know no key that these lack.
const std::pair<std::string_view, Reader> kReaders[] = {
    {"version", &Check<std::string>},
    {"seasons", &Check<GameSeason>},
    {"milestones", &Check<GameMilestones>},
    {"game_modes", &Check<GameGameModes>},
    {"upgrade_values", &Check<UpgradeValues>},
    {"shop_category_order", &Check<CategoryOrder>},
    {"shop_fixed_items", &Check<ShopFixedItems>},
    {"shop_daily_items", &Check<ShopDailyItems>},
    {"shop_random_item_costs", &Check<ShopRandomItemCosts>},
    {"skins", &Check<Skins>},
    {"emotes", &Check<Emotes>},
    {"gacha", &Check<GameGacha>},
    {"quests", &Check<GameQuests>},
    {"welcome_challenge", &Check<WelcomeChallenge::WelcomeChallengeSettingsValue>},
    {"victory_challenge", &Check<VictoryChallenge::VictoryChallengeSettingsValue>},
    {"characters", &Check<GameCharacters>},
};

/// Every mistake of every file, in the order of the files.
std::vector<std::string> CheckEach() {
    std::vector<std::string> mistakes;
    // The listing takes the folder without its trailing slash, while the full constant is the
    // prefix cut from each path below.
    for (const std::string& path : Content::List(kFolder.substr(0, kFolder.size() - 1))) {
        // The try is inside the loop, so a file that throws adds one mistake and the files after
        // it are still checked.
        try {
            // "server/tables/skins" becomes "skins". The view points into path, so it is good only
            // within this pass of the loop.
            const std::string_view name = std::string_view(path).substr(kFolder.size());
            const auto reader =
                std::ranges::find(kReaders, name, &std::pair<std::string_view, Reader>::first);
            const Node& table = Content::Data(path);
            if (reader == std::end(kReaders)) {
                // Fail has to leave by throwing, because the reader is dereferenced right after
                // this block.
                table.Fail("nothing reads this table: name it among the designer tables");
            }
            reader->second(table, mistakes);
        } catch (const ContentError& error) {
            mistakes.emplace_back(error.what());
        }
    }
    return mistakes;
}

}  // namespace

std::vector<std::string> DesignerTables::Mistakes() {
    return CheckEach();
}

void DesignerTables::Require() {
    const std::vector<std::string> mistakes = CheckEach();
    if (!mistakes.empty()) {
        // The first mistake starts the text and each later one brings its own line break before
        // it, so the text has no trailing newline.
        std::string text = mistakes.front();
        for (auto mistake = mistakes.begin() + 1; mistake != mistakes.end(); ++mistake) {
            text.append("\n").append(*mistake);
        }
        throw ContentError(text);
    }
}
