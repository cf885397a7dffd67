/*
 * Checks `RosterKeys::Mistakes`, which compares the character and skin names used across the
 * content files and returns a text for each mistake, with file, line and fault. The tests lay a
 * made-up file over the shipped one of the same path, or add a new one, with `Content::AddFile`
 * before they ask for the mistakes. One such file can upset several comparisons at once, so most
 * tests filter the list or accept further entries. Expected line numbers count from the first line
 * of the raw string, so a row added there shifts the numbers after it.
 */
#include "launch/roster_keys.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

#include "engine/content/content.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RosterKeysTest : public EngineTest {};

// Keeps the mistakes that contain the text, in their order, so that a test can demand exactly one
// report of a fault while its made-up file causes others too.
std::vector<std::string> Naming(std::string_view text, const std::vector<std::string>& mistakes) {
    std::vector<std::string> naming;
    std::ranges::copy_if(mistakes, std::back_inserter(naming), [&](const std::string& mistake) {
        return mistake.find(text) != std::string::npos;
    });
    return naming;
}

TEST_F(RosterKeysTest, TheShippedContentListsEveryCharacterAndSkinEverywhere) {
    // The baseline for the tests below: the shipped files give no mistakes, so what those tests
    // find comes from the files they add.
    EXPECT_THAT(RosterKeys::Mistakes(), IsEmpty());
}

// The files are compared with each other, so all are added before the one call; the skins file,
// added last, decides which skins the tables before it may name. Its `Tumbo` row has no tier, and
// a `Skin_Tumbo` deal is refused in spite of that row. The shortened lists cause further mistakes,
// hence a superset and not an exact match.
TEST_F(RosterKeysTest, AKeyLackingOrInExcessIsAMistakeWithItsFileAndLine) {
    // A character left out of a server table with a misspelt row in its place, and a bot that
    // plays a skin of another character.
    Content::AddFile("server/tables/characters", R"(data:
  characters:
    - {key: Tumbo}
    - {key: Spider}
    - {key: Boo}
    - {key: Velka}
    - {key: Hedgeward}
    - {key: Kamo}
    - {key: Blue}
    - {key: Enti}
    - {key: Belobob}
    - {key: Lick}
    - {key: Grum}
    - {key: Ppi}
)");
    Content::AddFile("ai/manager", R"(name: AI Manager
AIManager:
  aiTemplates:
    - {key: Tumbo, entities: [characters/bot/tumbo], skinNames: [Tumbo, Astro Pip]}
)");
    // Rewards that give a misspelt character or skin, on either side of the pass.
    Content::AddFile("server/tables/seasons", R"(data:
  currentId: 0
  seasons:
    - id: 0
      rewards:
        - {pointsNeeded: 0, type: Skin, value: Chef Likk, premiumType: Gem, premiumValue: "5"}
        - {pointsNeeded: 40, type: Gacha, value: T1, premiumType: Skin, premiumValue: Pharaoh Tumb}
)");
    Content::AddFile("server/tables/milestones", R"(data:
  rewards:
    - {pointsNeeded: 10, type: Gacha, value: T1}
    - {pointsNeeded: 20, type: Character, value: Bleu}
)");
    // Shop deals and a challenge's prize that name a misspelt character or skin, and a price for
    // a tier that no skin has.
    Content::AddFile("server/tables/shop_fixed_items", R"(data:
  shopFixedItems:
    - {key: gem10, category: Gem Packs, cost: "180", cost_type: Coin, value: "10", value_type: Gem}
    - {key: p, category: Daily Deals, cost: "90", cost_type: Coin, value: "30", value_type: Power_Bleu}
    - {key: s, category: Daily Deals, cost: "90", cost_type: Gem, value: "1", value_type: Skin_Tumbo}
)");
    // `SkinT4` is met by Pharaoh Tumbo, which the skins file below puts in tier 4; no skin there
    // has tier 7.
    Content::AddFile("server/tables/shop_random_item_costs", R"(data:
  shopRandomItemCosts:
    - {type: SkinT4, min_amount: 1, max_amount: 3, cost_type: Gem, cost: "40"}
    - {type: SkinT7, min_amount: 1, max_amount: 3, cost_type: Gem, cost: "80"}
    - {type: EmoteT7, min_amount: 1, max_amount: 3, cost_type: Gem, cost: "80"}
)");
    Content::AddFile("server/tables/victory_challenge", R"(data:
  entries:
    - {wins: 1, shards: 20, gems: 5, skin: ""}
    - {wins: 5, shards: 100, gems: 30, skin: Pharao Tumbo}
)");
    // A skin without a model.
    Content::AddFile("settings/skins", R"(asset: CharacterSkinCollectionValues
value:
  characterSkins:
    - characterKey: Tumbo
      skins:
        - {key: Tumbo}
        - {key: Pharaoh Tumbo, tier: 4}
        - {key: Ghost Tumbo, tier: 2}
)");
    // What is lacking is told where the list begins.
    EXPECT_THAT(RosterKeys::Mistakes(),
                testing::IsSupersetOf(
                    {"server/tables/seasons.yaml:6: 'Chef Likk' is no skin in settings/skins",
                     "server/tables/seasons.yaml:7: 'Pharaoh Tumb' is no skin in settings/skins",
                     "server/tables/milestones.yaml:4: 'Bleu' is no character of the roster",
                     "settings/skins.yaml:8: 'Ghost Tumbo' has no models/characters/ghost_tumbo",
                     "server/tables/shop_fixed_items.yaml:4: 'Bleu' is no character of the roster",
                     "server/tables/shop_fixed_items.yaml:5: 'Tumbo' is no skin in settings/skins",
                     "server/tables/shop_random_item_costs.yaml:4: no skin in settings/skins has "
                     "tier 7",
                     "server/tables/victory_challenge.yaml:4: 'Pharao Tumbo' is no skin in "
                     "settings/skins",
                     "server/tables/characters.yaml:2: lacks 'Pip'",
                     "server/tables/characters.yaml:14: 'Ppi' is no character of the roster",
                     "ai/manager.yaml:3: lacks 'Pip'",
                     "ai/manager.yaml:4: 'Tumbo' names 1 bots for 2 skins",
                     "ai/manager.yaml:4: 'Astro Pip' is no skin of 'Tumbo'"}));
}

TEST_F(RosterKeysTest, AServerSkinRowWithoutItsCharacterIsToldAndTheRowsAfterItAreChecked) {
    Content::AddFile("server/tables/skins", R"(data:
  skins:
    - {key: Sailor Blue}
    - {key: Astro Pip, character: Tumbo}
)");
    EXPECT_THAT(
        RosterKeys::Mistakes(),
        testing::IsSupersetOf({"server/tables/skins.yaml:3: 'character' is missing",
                               "server/tables/skins.yaml:4: 'Astro Pip' is a skin of 'Pip'"}));
}

// The exact match on the filtered list makes a second report of the same missing model fail, under
// whatever file or line it came.
TEST_F(RosterKeysTest, ASkinWithoutItsModelIsToldOnceAtItsOwnLine) {
    Content::AddFile("settings/skins", R"(asset: CharacterSkinCollectionValues
value:
  characterSkins:
    - characterKey: Tumbo
      skins:
        - {key: Tumbo}
        - {key: Ghost Tumbo, tier: 2}
)");
    // Not again wherever a form of the character would wear it.
    EXPECT_THAT(Naming("ghost_tumbo", RosterKeys::Mistakes()),
                ElementsAre("settings/skins.yaml:7: 'Ghost Tumbo' has no "
                            "models/characters/ghost_tumbo"));
}

TEST_F(RosterKeysTest, ACharacterWithoutItsOwnModelIsToldOnceAtItsOwnLine) {
    // A new character whose files are all there but its model.
    Content::AddFile("characters/roster/newt", R"(name: Newt
params: {form: player, skin: newt}
template: characters/forms/$form
with: {key: Newt, data: pip, skin: $skin, normal: web, super: knockback_bullet_storm}
tables:
  roster: {name: Newt, gameClass: Trickster, rarity: 1, obtainBy: Gacha}
  skins:
    characterKey: Newt
    skins:
      - {key: Newt}
)");
    // Not again at the line of the form that reaches for it, where the other checks of the
    // content meet it.
    EXPECT_THAT(Naming("models/characters/newt", RosterKeys::Mistakes(Content::Check())),
                ElementsAre("characters/roster/newt.yaml:10: 'Newt' has no "
                            "models/characters/newt"));
}

TEST_F(RosterKeysTest, ACharacterWithoutItsOwnFilesIsAMistakeAtItsRosterEntry) {
    Content::AddFile("settings/roster", R"(asset: CharacterEntries
entries:
  - name: Tumbo
  - name: Spider
  - name: Boo
  - name: Velka
  - name: Hedgeward
  - name: Kamo
  - name: Blue
  - name: Enti
  - name: Belobob
  - name: Lick
  - name: Grum
  - name: Pip
  - name: Newt
)");
    const std::vector<std::string> mistakes = RosterKeys::Mistakes();
    EXPECT_THAT(mistakes, testing::Contains("settings/roster.yaml:15: 'Newt' has no "
                                            "characters/roster/newt"));
    // Nor does the backend know how an account comes to own it.
    EXPECT_THAT(mistakes, testing::Contains("settings/roster.yaml:15: 'Newt' has no obtainBy"));
    // These two match only part of the text, since the lines of the gaps depend on shipped files
    // that this test does not replace.
    EXPECT_THAT(mistakes, testing::Contains(testing::HasSubstr("settings/skins.yaml")));
    EXPECT_THAT(mistakes, testing::Contains(testing::HasSubstr("lacks 'Newt'")));
}

TEST_F(RosterKeysTest, ARosterFileThatEntersNoCharacterIsAMistakeAtItsKey) {
    // Its entry misspelt, so the roster gathers none from it.
    Content::AddFile("characters/roster/newt", R"(name: Newt
params: {form: player, skin: newt}
template: characters/forms/$form
with: {key: Newt, data: newt, skin: $skin, normal: web, super: knockback_bullet_storm}
tables:
  rostr: {name: Newt, gameClass: Trickster, rarity: 1, obtainBy: Gacha}
)");
    EXPECT_THAT(RosterKeys::Mistakes(),
                testing::Contains("characters/roster/newt.yaml:4: 'Newt' is no character of the "
                                  "roster"));
}

}  // namespace
