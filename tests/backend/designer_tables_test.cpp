#include "launch/designer_tables.h"

#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class DesignerTablesTest : public EngineTest {};

TEST_F(DesignerTablesTest, AKeyThatNoReaderKnowsIsAMistakeWithItsFileAndLine) {
    EXPECT_THAT(DesignerTables::Mistakes(), testing::IsEmpty());

    // Misspelt at the top, deep in a list of records, and a file that nothing reads.
    Content::AddFile("server/tables/gacha", "data:\n  coinDrawMin: 29\n  coinDrawMaks: 40\n");
    Content::AddFile("server/tables/seasons", R"(data:
  currentId: 1
  seasons:
    - id: 1
      rewards:
        - {pointsNeeded: 0, type: Gacha, value: T1, premiumType: Gacha, premiumValue: T2}
        - {pointsNeeded: 80, type: Gacha, value: T1, premiumTyp: Gacha, premiumValue: T2}
)");
    Content::AddFile("server/tables/lost_and_found", "data: {}\n");
    EXPECT_THAT(
        DesignerTables::Mistakes(),
        ElementsAre(
            "server/tables/gacha.yaml:3: unknown key 'coinDrawMaks'; there are: coinDrawMin "
            "coinDrawMax cardDrawMin cardDrawMax drawCounts rarityChances",
            "server/tables/lost_and_found.yaml:1: nothing reads this table: name it among the "
            "designer tables",
            "server/tables/seasons.yaml:7: unknown key 'premiumTyp'; there are: pointsNeeded "
            "type value premiumType premiumValue"));
    EXPECT_THROW(DesignerTables::Require(), ContentError);
}

}  // namespace
