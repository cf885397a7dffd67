/*
 * Compares the statistics page with the characters it describes. For each roster entry it loads
 * the playable template, reads the data and abilities attached to it, and expects the page to have
 * found the very same assets by name. Keys that match no character must be refused with an
 * exception.
 */
#include <gmock/gmock.h>

#include "abilities/ability_handler.h"
#include "abilities/ability_so.h"
#include "characters/player_handler.h"
#include "characters/stats/character_data.h"
#include "engine/content/content.h"
#include "engine/scene/entity.h"
#include "foundation/data/character_entries.h"
#include "foundation/data/character_statistic.h"
#include "foundation/helpers/character_art.h"
#include "menus/characters/character_stats_page.h"
#include "support/engine_test.h"

namespace {

class CharacterStatisticsTest : public EngineTest {};

// The page reads a character's files by their names, so it must show what the character plays by.
TEST_F(CharacterStatisticsTest, ShowWhatEachCharacterOfTheRosterPlaysBy) {
    for (const CharacterEntries::Entry& entry :
         Content::Load<CharacterEntries>("settings/roster")->entries) {
        // Adds the character's name to any failure inside this pass of the loop.
        SCOPED_TRACE(entry.name);
        const Ref<Entity> character =
            Content::Template("characters/roster/" + CharacterArt::FileName(entry.name));
        const CharacterData& data = *character->Get<PlayerHandler>()->characterData;
        const std::vector<Ref<AbilitySO>>& abilities =
            character->Get<AbilityHandler>()->activeAbilities;
        // Stops before the list is indexed: the normal attack is read from place 0 and the super
        // from place 1, so their order matters too.
        ASSERT_EQ(abilities.size(), 2U);

        const CharacterStatistic shown = CharacterStatsPage::StatisticOf(entry.name);
        // Ids are compared, not contents, so a copy with equal numbers would not pass.
        EXPECT_EQ(shown.baseStats.Id(), Ref<BaseStats>(data.baseStats).Id());
        EXPECT_EQ(shown.statsRatings.Id(), Ref<StatsRatings>(data.statsRatings).Id());
        EXPECT_EQ(shown.normalAttackInfo.abilityValues.Id(), abilities[0]->values.Id());
        EXPECT_EQ(shown.superAttackInfo.abilityValues.Id(), abilities[1]->values.Id());
        EXPECT_TRUE(shown.normalAttackInfo.abilityFlavour);
        // The roster's own pages name the same super.
        EXPECT_EQ(entry.Super().Id(), shown.superAttackInfo.abilityFlavour.Id());
        EXPECT_TRUE(entry.background);
    }
}

TEST_F(CharacterStatisticsTest, AreNoneForAKeyWithoutARosterFile) {
    // The last key climbs out of its folder with dots; it has to fail like an unknown name instead
    // of reaching another file.
    for (const char* key : {"", "Newt", "../settings/roster"}) {
        EXPECT_THROW(CharacterStatsPage::StatisticOf(key), std::out_of_range) << key;
    }
}

}  // namespace
