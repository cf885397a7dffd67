#include "launch/designer_tables.h"

#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class DesignerTablesTest : public EngineTest {};

TEST_F(DesignerTablesTest, AKeyThatNoReaderKnowsIsAMistakeWithItsFileAndLine) {
    EXPECT_THAT(DesignerTables::Mistakes(), testing::IsEmpty());

    // Misspelt at the top, deep in a list of records, and a file that nothing reads; every
    // mistake of a file is told, not only its first, and in the order of its lines.
    Content::AddFile("server/tables/gacha",
                     "data:\n  coinDrawMin: 29\n  coinDrawMaks: 40\n  cardDrawMn: 2\n");
    Content::AddFile("server/tables/seasons", R"(data:
  skipCst: 5
  currentId: 1
  seasons:
    - id: 1
      rewards:
        - {pointsNeeded: 0, type: Gacha, value: T1, premiumType: Gacha, premiumValue: T2}
        - {pointsNeeded: 80, type: Gacha, value: T1, premiumTyp: Gacha, premiumValue: T2}
  curentId: 2
)");
    Content::AddFile("server/tables/lost_and_found", "data: {}\n");
    EXPECT_THAT(
        DesignerTables::Mistakes(),
        ElementsAre(
            "server/tables/gacha.yaml:3: unknown key 'coinDrawMaks'; there are: coinDrawMin "
            "coinDrawMax cardDrawMin cardDrawMax drawCounts rarityChances",
            "server/tables/gacha.yaml:4: unknown key 'cardDrawMn'; there are: coinDrawMin "
            "coinDrawMax cardDrawMin cardDrawMax drawCounts rarityChances",
            "server/tables/lost_and_found.yaml:1: nothing reads this table: name it among the "
            "designer tables",
            "server/tables/seasons.yaml:2: unknown key 'skipCst'; there are: currentId "
            "skipCost premiumCost repeatingPointsNeeded seasons",
            "server/tables/seasons.yaml:8: unknown key 'premiumTyp'; there are: pointsNeeded "
            "type value premiumType premiumValue",
            "server/tables/seasons.yaml:9: unknown key 'curentId'; there are: currentId "
            "skipCost premiumCost repeatingPointsNeeded seasons"));
    // The game refuses to start on all of them at once.
    try {
        DesignerTables::Require();
        ADD_FAILURE() << "the game started on tables with mistakes";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("gacha.yaml:4: unknown key 'cardDrawMn'"));
        EXPECT_THAT(error.what(), testing::HasSubstr("seasons.yaml:9: unknown key 'curentId'"));
    }
}

}  // namespace
