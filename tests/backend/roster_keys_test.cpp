#include "launch/roster_keys.h"

#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "support/engine_test.h"

using testing::IsEmpty;

namespace {

class RosterKeysTest : public EngineTest {};

TEST_F(RosterKeysTest, TheShippedContentListsEveryCharacterAndSkinEverywhere) {
    EXPECT_THAT(RosterKeys::Mistakes(), IsEmpty());
}

TEST_F(RosterKeysTest, AKeyLackingOrInExcessIsAMistakeWithItsFileAndLine) {
    // A portrait left out of a table that holds other keys too, a misspelt voice, and a bot that
    // plays a skin of another character.
    Content::AddFile("menus/quests/pictures", R"(asset: QuestCellAssets
values:
  - {key: Orb Rush, value: Candy}
  - {key: Tumbo, value: portrait models/characters/tumbo}
  - {key: Spider, value: portrait models/characters/spider}
  - {key: Boo, value: portrait models/characters/boo}
  - {key: Velka, value: portrait models/characters/velka}
  - {key: Hedgeward, value: portrait models/characters/hedgeward}
  - {key: Kamo, value: portrait models/characters/kamo}
  - {key: Blue, value: portrait models/characters/blue}
  - {key: Enti, value: portrait models/characters/enti}
  - {key: Belobob, value: portrait models/characters/belobob}
  - {key: Lick, value: portrait models/characters/lick}
  - {key: Grum, value: portrait models/characters/grum}
)");
    Content::AddFile("results/fanfare", R"(asset: FanfareSfx
charactersSFX:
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
  - {key: Pip}
)");
    Content::AddFile("ai/manager", R"(name: AI Manager
AIManager:
  aiTemplates:
    - {key: Tumbo, entities: [characters/bot/tumbo], skinNames: [Tumbo, Astro Pip]}
)");
    // What is lacking is told where the list begins.
    EXPECT_THAT(
        RosterKeys::Mistakes(),
        testing::IsSupersetOf({"menus/quests/pictures.yaml:2: lacks 'Pip'",
                               "results/fanfare.yaml:14: 'Ppi' is no character of the roster",
                               "ai/manager.yaml:3: lacks 'Pip'",
                               "ai/manager.yaml:4: 'Tumbo' names 1 bots for 2 skins",
                               "ai/manager.yaml:4: 'Astro Pip' is no skin of 'Tumbo'"}));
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
    EXPECT_THAT(mistakes, testing::Contains(testing::HasSubstr("settings/skins.yaml")));
    EXPECT_THAT(mistakes, testing::Contains(testing::HasSubstr("lacks 'Newt'")));
}

}  // namespace
