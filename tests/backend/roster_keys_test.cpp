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
    // What is lacking is told where the list begins.
    EXPECT_THAT(RosterKeys::Mistakes(),
                testing::IsSupersetOf(
                    {"server/tables/characters.yaml:2: lacks 'Pip'",
                     "server/tables/characters.yaml:14: 'Ppi' is no character of the roster",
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
    // Nor does the backend know how an account comes to own it.
    EXPECT_THAT(mistakes, testing::Contains("settings/roster.yaml:15: 'Newt' has no obtainBy"));
    EXPECT_THAT(mistakes, testing::Contains(testing::HasSubstr("settings/skins.yaml")));
    EXPECT_THAT(mistakes, testing::Contains(testing::HasSubstr("lacks 'Newt'")));
}

}  // namespace
