#include "foundation/helpers/character_art.h"

#include <gtest/gtest.h>

#include "characters/stats/base_stats.h"
#include "engine/ui/sprite.h"
#include "foundation/data/character_entries.h"
#include "foundation/sound/sound_so.h"
#include "foundation/values/character_skins.h"
#include "support/engine_test.h"

namespace {

class CharacterArtTest : public EngineTest {};

TEST_F(CharacterArtTest, AKeyIsDrawnAndHeardByTheFilesNamedAfterIt) {
    ASSERT_TRUE(CharacterArt::Portrait("Astro Pip"));
    EXPECT_EQ(CharacterArt::Portrait("Astro Pip")->assetName,
              "portrait models/characters/astro_pip");
    EXPECT_EQ(CharacterArt::Voice("Pip", "_sigh"), Content::Load<SfxSO>("sounds/voices/pip_sigh"));
    EXPECT_EQ(CharacterArt::Voice("Hedgeward"), Content::Load<SfxSO>("sounds/voices/hedgeward"));

    // A key that is no character, such as what knocked someone out, has neither.
    for (const char* key : {"Spike", "", "../pip"}) {
        EXPECT_FALSE(CharacterArt::Portrait(key)) << key;
        EXPECT_FALSE(CharacterArt::Voice(key)) << key;
    }
}

TEST_F(CharacterArtTest, ARosterEntryIsDrawnAndRatedByItsNameUnlessItSaysOtherwise) {
    Content::AddFile("test/roster", R"(asset: CharacterEntries
entries:
  - {name: Astro Pip, super: abilities/flavours/epic_dash, background: icons/cards/common}
  - {name: Pip, super: abilities/flavours/epic_dash, background: icons/cards/common,
     portrait: icons/coin, ratings: characters/stats/tumbo}
)");
    const Ref<CharacterEntries> roster = Content::Load<CharacterEntries>("test/roster");
    const CharacterEntries::Entry& derived = roster->GetEntry("Astro Pip");
    EXPECT_EQ(derived.portrait->assetName, "portrait models/characters/astro_pip");
    EXPECT_EQ(derived.orbPortrait->assetName, "model models/characters/astro_pip");
    EXPECT_FALSE(derived.ratings);  // a skin has no ratings of its own
    const CharacterEntries::Entry& own = roster->GetEntry("Pip");
    EXPECT_EQ(own.portrait->assetName, "icons/coin");
    EXPECT_EQ(own.orbPortrait->assetName, "model models/characters/pip");
    EXPECT_EQ(own.ratings, Content::Load<StatsRatings>("characters/stats/tumbo"));

    const auto skins = Content::Load<CharacterSkinCollectionValues>("settings/skins");
    EXPECT_EQ(skins->Get("Pip").skins.at(1).portrait->assetName,
              "portrait models/characters/astro_pip");
}

}  // namespace
