/*
 * Exercises the account and game records against the rig's backend: what loading makes of stored
 * values, what the viewers then answer, and what reaches the store. Controllers and viewers meet
 * in the shared `BackendSystem` cache, so a test may set a record there and read it back through a
 * viewer. The backend's `gameStore` has to be edited before `CacheGameValue` reads it, while
 * `LoadPlayerRecords` takes a player store directly. Calls that go to the backend need `Settle` or
 * a new login before their outcome can be checked.
 */
#include "backend/backend_cache.h"
#include "backend/controllers/user_characters_controller.h"
#include "backend/controllers/user_season_controller.h"
#include "backend/viewers/game_characters_viewer.h"
#include "backend/viewers/game_gacha_viewer.h"
#include "backend/viewers/game_quest_viewer.h"
#include "backend/viewers/user_characters_viewer.h"
#include "backend/viewers/user_milestones_viewer.h"
#include "backend/viewers/user_quest_viewer.h"
#include "backend/viewers/user_season_viewer.h"
#include "engine/core/bundle_fields.h"
#include "foundation/progression/increment_table.h"
#include "support/account_test.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using Characters = BackendSystem::UserCharactersViewer;
using Season = BackendSystem::UserSeasonViewer;
using Records = AccountTest;

/// Keeps the shape of `value` down to `depth`, and puts `junk` in place of what lies below.
Bundle Spoiled(Bundle value, int depth, const Bundle& junk) {
    // A plain value has no shape to keep, so it turns into junk at whatever depth it lies. With
    // depth 1, `{'a': [1]}` becomes `{'a': junk}`.
    if (depth == 0 || (!value.IsObject() && !value.IsList())) {
        return junk;
    }
    for (const auto& [key, member] : Bundle::Members(value.AsObject())) {
        value.Set(key, Spoiled(member, depth - 1, junk));
    }
    if (value.IsList()) {
        Bundle::List& items = value.EditList();
        // Nine extra entries make each list longer than its reader may expect and full of repeats:
        // two items become eleven, and an empty list gets nine made from junk.
        items.resize(items.size() + 9, items.empty() ? junk : items.front());
        for (Bundle& item : items) {
            item = Spoiled(item, depth - 1, junk);
        }
    }
    return value;
}

TEST_F(Records, StoresOfAnyShapeLoadAndCanBeQueried) {
    // Both stores are copied before the loops because each pass overwrites the backend's game
    // store; spoiling the copy anew keeps one pass's damage out of the next.
    const Bundle playerStore = Stored().Values();
    const Bundle gameStore = rig->Backend().data.gameStore;
    for (const char* junk : {"null", "'x'", "-7", "[[]]", "{'a': 1}"}) {
        for (int depth = 1; depth <= 6; ++depth) {
            bool isRead = false;
            rig->Backend().data.gameStore = Spoiled(gameStore, depth, Json(junk));
            BackendSystem::CacheGameValue({Owner::App(), [&] { isRead = true; }}, {});
            Settle();
            EXPECT_TRUE(isRead) << junk << " at depth " << depth;

            BackendSystem::LoadPlayerRecords(Spoiled(playerStore, depth, Json(junk)));
            EXPECT_EQ(BackendSystem::userEmotes().loadout.activeSlots.size(), 4U);
            EXPECT_GE(Season::GetUncollected() + Season::GetTier(), 0);
            EXPECT_GE(BackendSystem::UserQuestViewer::GetUncollected(), 0);
            EXPECT_GE(BackendSystem::UserMilestonesViewer::GetUncollected(), 0);
            EXPECT_GE(Characters::GetSelectedCharacterTokensNeeded(), 0);
            // These two results are dropped: the calls only have to return, whatever the spoiled
            // stores left behind.
            BackendSystem::GameGachaViewer::GetEpicCharacterChance(3);
            BackendSystem::userWeekChests().GetChestStates();
        }
    }
}

// The entry without a key and the second Blue are both dropped, so Blue keeps exp 5 and not 99. A
// level or mode that was not stored is written out as level 1 or as zero counts.
TEST_F(Records, CharactersKeepTheFirstOfAKeyAndWriteAllFourModes) {
    UserCharacters characters;
    ASSERT_TRUE(characters.Load(Json(R"({'USER_CHARACTERS': {'selected': 'Blue', 'characters': [
        {'key': 'Blue', 'exp': 5, 'mmr': 7, 'rank': 2, 'Payload': {'played': 4, 'wins': 1}},
        {'exp': 1}, {'key': 'Blue', 'exp': 99}]}})")));
    EXPECT_EQ(characters.ToBundle(), Json(R"({'selected': 'Blue', 'characters': [
        {'key': 'Blue', 'exp': 5, 'level': 1, 'mmr': 7, 'rank': 2,
         'Orb Rush': {'played': 0, 'wins': 0}, 'Battle Royale': {'played': 0, 'wins': 0},
         'Payload': {'played': 4, 'wins': 1}, 'RPS Mode': {'played': 0, 'wins': 0}}]})"));

    // An unknown key hands out a writable character that belongs to no record: the 5 written to it
    // is gone at the next call.
    characters.GetCharacter("Nobody").exp = 5;
    EXPECT_EQ(characters.GetCharacter("Nobody").exp, 0);

    BackendSystem::UserCharacters() = characters;
    // The four Payload games are counted only when that mode is asked for, yet the win rate
    // without a mode does include them: 1 win in 4 is 25.
    EXPECT_EQ(Characters::GetTotalGamesPlayed(), 0);
    EXPECT_EQ(Characters::GetTotalGamesPlayed("Payload"), 4);
    EXPECT_EQ(Characters::GetTotalWinRate(), 25);
}

TEST_F(Records, AnUpgradeIsAnnouncedOnlyPastItsThresholdAndWithTheCoins) {
    const Ref<IncrementTable> exp = IncrementTables::expToLevel();
    const Ref<IncrementTable> cost = IncrementTables::Load("CostToLevelTable");
    const int price = IncrementTableExtenstions::GetIncrement(cost, 2, kProgressionScalar);
    // Adding exactly what is needed brings the rest to 0 and still announces nothing; one more
    // point does. The price is met at equality, and one coin less drops the count to 0 again.
    BackendSystem::UserCharactersController::AddExp("Tumbo",
                                                    Characters::GetSelectedCharacterTokensNeeded());
    EXPECT_EQ(Characters::GetSelectedCharacterTokensNeeded(), 0);
    EXPECT_EQ(Characters::GetCharactersCanUpgradeCount(exp, cost, price), 0);

    BackendSystem::UserCharactersController::AddExp("Tumbo", 1);
    EXPECT_EQ(Characters::GetCharactersCanUpgradeCount(exp, cost, price), 1);
    EXPECT_EQ(Characters::GetCharactersCanUpgradeCount(exp, cost, price - 1), 0);

    // Both adjustments are clamped: 99999 stops at `MAX_EXP`, and a loss of 200 stops at 0.
    BackendSystem::UserCharactersController::AdjustCharacterExp("Tumbo", 99999);
    BackendSystem::UserCharactersController::AdjustSelectedCharacterMMR(-200);
    EXPECT_TRUE(Characters::IsAllCharactersMaxedExp());
    EXPECT_EQ(Characters::GetSelectedCharacterTokensGained(), Character::MAX_EXP);
    EXPECT_EQ(Characters::GetSelectedCharacterMMR(), 0);
}

// The thresholds fit a factor of 1.3: 100 becomes 130, which 129 misses by one, and 200 becomes
// 260, which is just reached. The season's tier is the zero-based index of the last reward
// reached, so two rewards reached read as tier 1.
TEST_F(Records, SeasonAndMilestoneTiersGoByScaledPoints) {
    GameSeason& season = BackendSystem::Cache().gameSeason;
    season.seasons.at(season.currentId).rewards = {{{100}}, {{200}}, {{300}}};
    BackendSystem::UserSeasonController::SetPoints(129);
    EXPECT_EQ(Season::GetUncollected(), 0);
    BackendSystem::UserSeasonController::SetPoints(260);
    EXPECT_EQ(Season::GetTier(), 1);
    EXPECT_EQ(Season::GetUncollected(), 2);
    // Premium opens a second reward on each reached tier: two tiers give four rewards, and the
    // free one collected at tier 0 leaves three.
    BackendSystem::UserSeasonController::BecomePremium();
    BackendSystem::UserSeasonController::AddFreeCollected(0);
    EXPECT_EQ(Season::GetUncollected(), 3);

    BackendSystem::Cache().milestones.rewards = {{10}, {20}, {40}};
    // Milestones count their tiers instead of indexing them: 26 points reach 10 and 20 (13 and 26
    // once scaled) but not 40, which gives tier 2. `collected` holds the threshold 10, so one
    // reward is left.
    BackendSystem::GetUserMilestones() = {.points = 26, .collected = {10}};
    EXPECT_EQ(BackendSystem::GetUserMilestones().GetTier(), 2);
    EXPECT_EQ(BackendSystem::UserMilestonesViewer::GetUncollected(), 1);
}

TEST_F(Records, ASeasonWithNoRecordReadsAsANewOneAndOffersOnlyItsFreeTier) {
    // The backend starts every season's record at no points: a read that found more would offer
    // rewards that the backend refuses.
    Bundle store = Stored().Values();
    // The 5000 points belong to season 0, which is not the current one, and must not leak into it.
    for (const char* seasons : {"{'seasons': [{'id': 0, 'points': 5000}]}", "{}", "null"}) {
        store.Set(UserSeason::KEY, Json(seasons));
        BackendSystem::LoadPlayerRecords(store);
        EXPECT_EQ(Season::GetCurrentUserSeasonPoints(), 0) << seasons;
        EXPECT_EQ(Season::GetTier(), 0) << seasons;
        EXPECT_EQ(Season::GetUncollected(), 1) << seasons;
    }
}

// 37 hours after `Begin` is less than two full days, yet the third chest is ready, so days are not
// counted as whole 24-hour spans. The first chest stays ready although a later one was claimed
// before it.
TEST_F(Records, WeekChestsOpenOneADay) {
    using enum TumboFray::Shop::WeekChestState;
    UserWeekChests chests;
    EXPECT_THAT(chests.GetChestStates(), testing::Each(Ready));
    chests.Begin();
    chests.collected[1] = 1;
    rig->SkipTime(37h);
    EXPECT_THAT(chests.GetChestStates(),
                ElementsAre(Ready, Claimed, Ready, Waiting, Waiting, Waiting, Waiting));
}

TEST_F(Records, TablesTakeTheStoresValuesAndKeepTheQuestsWhenItHasNone) {
    Bundle& store = rig->Backend().data.gameStore;
    store.Set("GAME_QUESTS", Json("{'dailySeasonPoints': 35, 'entries': []}"));
    store.Set("GAME_GACHA",
              Json("{'coinDrawMax': 40, 'drawCounts': [0, 1, 3], 'rarityChances': [0, 0, 0.07]}"));
    store.Set("GAME_CHARACTERS", Json(R"({'characters': [
        {'key': 'Tumbo', 'rarity': 'rare', 'obtainBy': 'Gacha'},
        {'key': 'Boo', 'rarity': 'rare', 'obtainBy': 'Gacha'},
        {'key': 'Blue', 'rarity': 'epic', 'obtainBy': 'Milestone'}]})"));
    BackendSystem::CacheGameValue({}, {});
    Settle();

    EXPECT_EQ(BackendSystem::GameQuestViewer::GetSeasonPoints(QuestProgressType::Daily), 35);
    EXPECT_EQ(BackendSystem::GameQuestViewer::Get(QuestType::Win).description, "Win {0} times");
    using Gacha = BackendSystem::GameGachaViewer;
    // Index 2 selects three draws: 3 × 40 coins is 120 at most, the absent minimum reads as 0, and
    // the chance of at least one hit is 1 − 0.93³ ≈ 0.1956.
    EXPECT_EQ(Gacha::GetCoinDrawMax(2), 120);
    EXPECT_EQ(Gacha::GetCoinDrawMin(2), 0);
    EXPECT_NEAR(Gacha::GetUncommonCharacterChance(2), 0.1956, 1e-4);

    int uncommon = 0, rare = 0, epic = 0;
    // Only Boo counts: Tumbo is owned already, and Blue is obtained by Milestone and not by Gacha.
    BackendSystem::GameCharactersViewer::GetUnownedGaraCharacterCount(uncommon, rare, epic);
    EXPECT_THAT((std::array{uncommon, rare, epic}), ElementsAre(0, 1, 0));
    EXPECT_EQ(BackendSystem::GameCharactersViewer::GetObtainMode("b lue"), "VICTORY ROAD");
}

TEST_F(Records, APlayerWithoutGamesKeepsModesAlreadyUnlocked) {
    LogInWith("USER_GAMEMODES", "{'selected': 'RPS Mode', 'modes': ['Orb Rush', 'RPS Mode']}");
    EXPECT_EQ(Stored().Value("USER_GAMEMODES"),
              Json("{'selected': 'Orb Rush', 'modes': ['Orb Rush', 'RPS Mode']}"));
    ExpectCacheEqualsFreshLogin();
}

TEST_F(Records, LoadoutChangesReachTheBackend) {
    LogInWith("USER_SKINS", "{'own': ['Pharaoh Tumbo']}");
    BackendSystem::TransactGems(100, "", {}, {});
    const Callback<> fail{Owner::App(), [] { FAIL(); }};

    BackendSystem::UserSkins().ChangeSkin("Tumbo", "Tumbo");
    BackendSystem::UserSkins().ChangeSkin("TUMBO", "Pharaoh Tumbo");
    BackendSystem::SubmitUserSkin({}, fail);
    BackendSystem::UnlockActiveEmoteSlot(1);
    // The wheel has four slots, so index 4 lies past its end and must change nothing.
    BackendSystem::UnlockActiveEmoteSlot(4);
    BackendSystem::UnlockEmoteSlot({"Active", 1, 25}, {}, fail);
    BackendSystem::userEmotes().loadout.autoSlots.ReplaceValue(0, "Angry");
    BackendSystem::ChangeEmoteLoadOut({}, fail);
    // A fresh login reads the records back from the backend, so the checks below see what was
    // stored and not what the cache was told.
    LogIn(*rig);

    EXPECT_EQ(BackendSystem::UserSkins().GetSkin("tumbo"), "Pharaoh Tumbo");
    EXPECT_EQ(BackendSystem::UserSkins().GetSkin("Blue"), "Blue");
    EXPECT_THAT(BackendSystem::userEmotes().loadout.activeSlots,
                ElementsAre("Happy", "Sad", "<LOCKED>", "<LOCKED>"));
    EXPECT_EQ(BackendSystem::userEmotes().loadout.autoSlots.kill, "Angry");
}

TEST(UserEmotes, MissingAutoSlotsAreLockedAndShortWheelsAreFilledUp) {
    const UserEmotes emotes =
        UserEmotes::Create(Json("{'USER_EMOTES': {'loadout': {'activeSlots': ['Sad', 'Angry']}}}"));
    EXPECT_THAT(emotes.loadout.activeSlots, ElementsAre("Sad", "Angry", "<LOCKED>", "<LOCKED>"));
    EXPECT_THAT(emotes.loadout.autoSlots.AsArray(), testing::Each("<LOCKED>"));
    EXPECT_TRUE(emotes.own.empty());
}

}  // namespace
