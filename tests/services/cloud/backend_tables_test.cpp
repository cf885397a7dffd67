/*
 * Checks how `BackendData::Load` builds the character and skin tables of the game store. Content
 * files registered in `SetUp` supply a small roster and its skins; a test may add or replace a
 * file before it loads, since the load reads what is registered by then.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "services/cloud/local/backend_data.h"
#include "support/engine_test.h"

namespace {

class BackendTablesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::AddFile("settings/roster", R"(asset: CharacterEntries
entries:
  - {name: Tumbo, rarity: 0, obtainBy: Starter}
  - {name: Pip, rarity: 3, obtainBy: Gacha}
)");
        Content::AddFile("settings/skins", R"(asset: CharacterSkinCollectionValues
value:
  characterSkins:
    - {characterKey: Tumbo, skins: [{key: Tumbo}]}
    - {characterKey: Pip, skins: [{key: Pip}, {key: Astro Pip, tier: 2, bots: true}]}
)");
    }

    static Bundle Json(std::string_view json) { return Bundle::Parse(json).value(); }
};

// Rarity numbers become names, here 0 `common` and 3 `epic`. The skins named after their own
// character, which have no tier, are left out, and `bots` is not passed on.
TEST_F(BackendTablesTest, OfCharactersAndSkinsAreMadeOfTheRosterAndTheSkins) {
    const Bundle store = BackendData::Load().gameStore;
    EXPECT_EQ(store["GAME_CHARACTERS"],
              Json(R"({"characters": [{"key": "Tumbo", "rarity": "common", "obtainBy": "Starter"},
                                      {"key": "Pip", "rarity": "epic", "obtainBy": "Gacha"}]})"));
    EXPECT_EQ(store["GAME_SKINS"],
              Json(R"({"skins": [{"key": "Astro Pip", "character": "Pip", "tier": 2}]})"));
}

// The table's own file wins over the roster, which still gives Tumbo rarity 0.
TEST_F(BackendTablesTest, AreReadAsTheyStandWhereTheirOwnFileIsWritten) {
    Content::AddFile("server/tables/characters", R"(data:
  characters: [{key: Tumbo, rarity: rare, obtainBy: Milestone}]
)");
    EXPECT_EQ(
        BackendData::Load().gameStore["GAME_CHARACTERS"],
        Json(R"({"characters": [{"key": "Tumbo", "rarity": "rare", "obtainBy": "Milestone"}]})"));
}

// The same path replaces the roster of `SetUp`. Tumbo's entry is its third line, as the error must
// say.
TEST_F(BackendTablesTest, RefuseARarityThatIsNotThereWithItsFileAndLine) {
    Content::AddFile("settings/roster", R"(asset: CharacterEntries
entries:
  - {name: Tumbo, rarity: 9, obtainBy: Starter}
)");
    try {
        BackendData::Load();
        ADD_FAILURE() << "loaded";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(),
                     "settings/roster.yaml:3: there is no such rarity in settings/rarities");
    }
}

}  // namespace
