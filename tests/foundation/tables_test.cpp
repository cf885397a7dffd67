/*
 * Loads small tables from text and checks how they turn a number or a key into a row. Thresholds
 * can be authored as steps or as totals, and are multiplied by a progression scale before a level
 * is looked up. Rank and mode tables have their own rules for limits, repeated keys and misses.
 */
#include "foundation/data/game_mode_data.h"
#include "foundation/progression/increment_table.h"
#include "foundation/progression/rating_tables.h"
#include "support/engine_test.h"

namespace {

using namespace IncrementTableExtenstions;

class Tables : public EngineTest {
protected:
    template <class T>
    Ref<T> Load(const std::string& fields) {
        // The counter gives each table its own path, so one test can load several without reusing
        // a file.
        const std::string path = "test/table_" + std::to_string(++files);
        Content::AddFile(path, "{asset: " + NameOf(typeid(T)) + ", " + fields + "}");
        return Content::Load<T>(path);
    }

    int files = 0;
};

TEST_F(Tables, LevelsFollowTheScaledThresholdsWhicheverColumnIsAuthored) {
    // Both columns describe the same totals: steps of 100, 150 and 200 add up to 100, 250 and 450.
    for (const char* rows : {"[{}, {increment: 100}, {increment: 150}, {increment: 200}]",
                             "[{}, {value: 100}, {value: 250}, {value: 450}]"}) {
        const auto table = Load<IncrementTable>(std::string("entries: ") + rows);
        EXPECT_EQ(GetIndexScaled(table, -1), -1);
        EXPECT_EQ(GetIndexScaled(table, 129), 0);
        // The scale turns 100 into 130, so 129 is still level 0.
        EXPECT_EQ(GetIndexScaled(table, 130), 1);
        EXPECT_EQ(GetIndexScaled(table, 10000), 3);
        // An index past the end uses the last row: 450 becomes 585.
        EXPECT_EQ(GetValueScaled(table, 7), 585);
        // Progress counts from the level's own threshold: 200 - 130 = 70, out of a scaled step of
        // 150, which is 195.
        EXPECT_EQ(GetFractionString(table, 1, 200, kProgressionScalar), "70 / 195");
        EXPECT_FLOAT_EQ(GetRatio(table, 1, 200, kProgressionScalar), 70.0F / 195);
        EXPECT_EQ(GetFractionString(table, 3, 600, kProgressionScalar), "MAX");
        // Exact lookups use the unscaled totals.
        EXPECT_EQ(table->GetExactIndex(250), 2);
        EXPECT_EQ(table->GetExactIndex(0), -1);
    }
}

TEST_F(Tables, AThresholdIsShownRoundedDownButReachedUnrounded) {
    const auto table = Load<IncrementTable>("entries: [{}, {value: 350}]");
    EXPECT_EQ(GetValueScaled(table, 1), 454);
    // The product of 350 and the scale falls just short of 455 in floating point, so it is shown
    // as 454, but 454 does not reach it.
    EXPECT_EQ(GetIndexScaled(table, 454), 0);
    EXPECT_EQ(GetIndexScaled(table, 455), 1);
}

TEST_F(Tables, AnEmptyOrShrinkingTableIsAContentError) {
    EXPECT_THROW(Load<IncrementTable>("entries: []"), ContentError);
    EXPECT_THROW(Load<IncrementTable>("entries: [{}, {value: 9}, {value: 5}]"), ContentError);
}

TEST_F(Tables, ARatingBelongsToTheFirstRankThatReachesIt) {
    const auto table = Load<RankTable>("ranks: [{name: Tin, mmr: 100}, {name: Gold, mmr: 200}]");
    // A rank's mmr is its upper limit, inclusive; ratings above the last limit stay in the last
    // rank.
    EXPECT_EQ(table->GetRank(100)->name, "Tin");
    EXPECT_EQ(table->GetRank(101)->name, "Gold");
    EXPECT_EQ(table->GetRank(999)->name, "Gold");
}

TEST_F(Tables, TheLastModeWithAKeyWinsAndNoneGivesAnEmptyOne) {
    const auto modes = Load<GameModeDataArray>(R"(values: [
        {key: Orb Rush, icon: Coin, maxPlayers: 1},
        {key: orb rush, icon: Coin, maxPlayers: 2, maps: [{key: a, sceneName: A}]}])");
    using namespace GameModeDataArrayExtension;
    // Keys match without regard to case or spaces, so both rows fit and the later one is taken.
    EXPECT_EQ(Get(modes, "OrbRush").maxPlayers, 2);
    EXPECT_EQ(GetGameMap(Get(modes, "OrbRush"), " A").sceneName, "A");
    EXPECT_EQ(GetGameMap(Get(modes, "Chess"), "a").sceneName, "");
}

}  // namespace
