/*
 * Checks that a character's key alone leads to its portrait, voice, roster data, profile picture
 * and playable template. Rosters and skin lists written in the tests are added as content first
 * and then loaded through the same loader as the real assets. Fields left out of a roster entry
 * are derived from its name, and character lists are derived from a skin collection.
 */
#include "foundation/helpers/character_art.h"

#include <gtest/gtest.h>

#include "abilities/ability_handler.h"
#include "characters/stats/base_stats.h"
#include "engine/scene/entity.h"
#include "engine/ui/sprite.h"
#include "foundation/data/character_entries.h"
#include "foundation/data/character_list.h"
#include "foundation/sound/sound_so.h"
#include "foundation/values/character_skins.h"
#include "support/engine_test.h"

namespace {

class CharacterArtTest : public EngineTest {};

TEST_F(CharacterArtTest, AKeyIsDrawnAndHeardByTheFilesNamedAfterIt) {
    ASSERT_TRUE(CharacterArt::Portrait("Astro Pip"));
    // The key is put in lower case and its space becomes an underscore to give the file name.
    EXPECT_EQ(CharacterArt::Portrait("Astro Pip")->assetName,
              "portrait models/characters/astro_pip");
    // The suffix is joined to the file name made from the key, so a character can have several
    // voice files. Comparing with a separate load also shows that both lead to one shared asset.
    EXPECT_EQ(CharacterArt::Voice("Pip", "_sigh"), Content::Load<SfxSO>("sounds/voices/pip_sigh"));
    EXPECT_EQ(CharacterArt::Voice("Hedgeward"), Content::Load<SfxSO>("sounds/voices/hedgeward"));

    // A key that is no character, such as what knocked someone out, has neither.
    for (const char* key : {"Spike", "", "../pip"}) {
        EXPECT_FALSE(CharacterArt::Portrait(key)) << key;
        EXPECT_FALSE(CharacterArt::Voice(key)) << key;
    }
}

TEST_F(CharacterArtTest, ARosterEntryIsDrawnAndRatedByItsNameUnlessItSaysOtherwise) {
    // Astro Pip gives just what an entry needs, while Pip also sets a portrait and ratings, so the
    // two show derived and authored values side by side.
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
    // Each field falls back on its own: the authored portrait leaves the orb portrait still
    // derived from the name.
    EXPECT_EQ(own.orbPortrait->assetName, "model models/characters/pip");
    EXPECT_EQ(own.ratings, Content::Load<StatsRatings>("characters/stats/tumbo"));

    const auto skins = Content::Load<CharacterSkinCollectionValues>("settings/skins");
    // The skin settings derive portraits by the same naming, so a skin there matches its roster
    // entry.
    EXPECT_EQ(skins->Get("Pip").skins.at(1).portrait->assetName,
              "portrait models/characters/astro_pip");
}

TEST_F(CharacterArtTest, ACharactersKeyNamesItsProfilePicture) {
    const Ref<Sprite> picture = Sprite::Find("Pip");
    ASSERT_TRUE(picture);
    // The name is the bare key and not a file path, unlike the portraits above, so changing it
    // would break the link to pictures already stored.
    EXPECT_EQ(picture->assetName, "Pip");  // as a profile stores it
    EXPECT_EQ(picture.Id(), Sprite::Find("Pip").Id());
    // A skin, or anything else without a roster file, names no picture.
    for (const char* name : {"Astro Pip", "Spike", "../pip"}) {
        EXPECT_FALSE(Sprite::Find(name)) << name;
    }

    // The list of pictures names a roster that is added after it, which works because the roster
    // is not needed until the load below.
    Content::AddFile("test/pictures", R"(asset: ProfilePictures
roster: test/roster
)");
    Content::AddFile("test/roster", R"(asset: CharacterEntries
entries:
  - {name: Pip, super: abilities/flavours/epic_dash, background: icons/cards/common}
  - {name: Tumbo, super: abilities/flavours/epic_dash, background: icons/cards/common}
)");
    const auto pictures = Content::Load<SpriteArray>("test/pictures");
    // The count is asserted first because the lines after it index into the list.
    ASSERT_EQ(pictures->sprites.size(), 2U);
    EXPECT_EQ(pictures->sprites[0]->assetName, "Pip");
    EXPECT_EQ(pictures->sprites[1]->assetName, "Tumbo");
}

TEST_F(CharacterArtTest, EverySkinIsPlayedByItsCharactersRosterFile) {
    // Pharaoh Tumbo has no bots mark and Astro Pip has one, which is what makes the two lists
    // below differ.
    Content::AddFile("test/skins", R"(asset: CharacterSkinCollectionValues
value:
  characterSkins:
    - characterKey: Tumbo
      skins: [{key: Tumbo}, {key: Pharaoh Tumbo}]
    - characterKey: Pip
      skins: [{key: Pip}, {key: Astro Pip, bots: true}]
)");
    Content::AddFile("test/players", "asset: CharacterList\nskins: test/skins\n");
    // The form is the sole difference from the players' list, which leaves it out and gets the
    // player form.
    Content::AddFile("test/bots", "asset: CharacterList\nskins: test/skins\nform: bot\n");
    // Returns each entry as "character: skin" in list order, and on the way checks its template.
    const auto names = [](std::string_view path) {
        std::vector<std::string> found;
        for (const CharacterList::Character& each :
             Content::Load<CharacterList>(path)->PlayerCharacters) {
            found.push_back(each.characterKey + ": " + each.characterName);
            // A skin's template carries the character's key, so Astro Pip is still played as Pip.
            EXPECT_EQ(each.CharacterTemplate->Get<AbilityHandler>()->CharacterName,
                      each.characterKey);
            EXPECT_EQ(each.CharacterTemplate->Get<AbilityHandler>()->isAI, path == "test/bots");
        }
        return found;
    };
    EXPECT_EQ(names("test/players"),
              (std::vector<std::string>{"Tumbo: Tumbo", "Tumbo: Pharaoh Tumbo", "Pip: Pip",
                                        "Pip: Astro Pip"}));
    // Bots get the skin named after the character without any mark, and other skins when marked,
    // so Pharaoh Tumbo is left out. The order of the collection is kept.
    EXPECT_EQ(names("test/bots"),
              (std::vector<std::string>{"Tumbo: Tumbo", "Pip: Pip", "Pip: Astro Pip"}));

    // One template for each skin and form, each made once.
    const auto made = [](std::string_view skin, std::string_view form) {
        // Ids are compared because they tell whether two calls gave the same template or merely
        // two alike.
        return CharacterList::TemplateOf("Pip", skin, form).Get().Id();
    };
    EXPECT_EQ(made("Astro Pip", "player"), made("Astro Pip", "player"));
    EXPECT_NE(made("Astro Pip", "player"), made("Pip", "player"));
    EXPECT_NE(made("Astro Pip", "player"), made("Astro Pip", "bot"));
}

}  // namespace
