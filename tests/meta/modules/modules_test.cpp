/*
 * Puts the event modules through refused backend writes, repeated calls, skipped hours and new
 * logins, and checks that progress and payouts come out once and survive. A test acts on a
 * module's shared instance, lets the backend work settle, then reads the module, the balance or
 * the stored record. Tables that a module needs have to be in the game store before the login, and
 * time moves on only when a test skips it. Several tests finish by comparing the cache with a
 * fresh login, which catches a change that was made in memory but not stored.
 */
#include "backend/loading/loading_overlay.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_skins.h"
#include "backend/split_tests/split_test.h"
#include "backend/viewers/user_balance_viewer.h"
#include "meta/modules/events_module.h"
#include "meta/modules/gold_candy_madness_module.h"
#include "meta/modules/knockback_counter_module.h"
#include "meta/modules/map_cycle_module.h"
#include "meta/modules/victory_challenge_module.h"
#include "meta/modules/welcome_challenge_module.h"
#include "meta/rewards/collect_reward_page.h"
#include "support/account_test.h"

using namespace std::chrono_literals;
using EventsScene::EventsModule;
using TumboFray::Modules::KnockbackCounter::KnockbackCounterModule;

namespace {

using Balance = BackendSystem::UserBalanceViewer;

class Modules : public AccountTest {
protected:
    // The table is set first and the login follows, so that the login already finds it. The JSON
    // is written with single quotes to keep the literals readable.
    void LogInWithTable(const char* key, std::string_view json) {
        rig->Backend().data.gameStore.Set(key, Json(json));
        LogIn(*rig);
    }
};

TEST_F(Modules, RecordsSurviveRefusedWritesAndANewLogin) {
    const auto knocks = KnockbackCounterModule::Instance();
    const auto maps = MapCycle::MapCycleModule::Instance();
    // Five refusals are queued before the first change, so the writes below run into them and have
    // to be tried again to reach the new login.
    rig->Backend().FailNext("values.write", 5);
    knocks->Add("Tumbo", 2);
    // Keys are case-sensitive: "Tumbo" gathers 2 + 3 = 5, while "tumbo" keeps its own 1, which
    // still counts towards the total of 6.
    knocks->Add("tumbo", 1);
    knocks->Add("Tumbo", 3);
    knocks->Write();
    maps->Log(GameMode::RPS_MODE, 7);
    EventsModule::Instance()->Change("Welcome Challenge");
    // The same event is marked twice on purpose; the stored list must hold it once.
    EventsModule::Instance()->Change("Welcome Challenge");
    Settle();
    LogIn(*rig);

    EXPECT_EQ(knocks->Get("Tumbo"), 5);
    EXPECT_EQ(knocks->Total(), 6);
    EXPECT_TRUE(maps->GetIsSeen(GameMode::RPS_MODE, 7));
    EXPECT_FALSE(maps->GetIsSeen(GameMode::PAY_LOAD, 7));
    EXPECT_EQ(Stored().Value("EVENTS"), Json("{'seen': ['Welcome Challenge']}"));
    EXPECT_FALSE(EventsModule::Instance()->IsSeenAllEvents());
}

TEST_F(Modules, TheBonusMatchWaitsForTheSecondDayAndForItsCooldown) {
    const auto bonus = GoldCandyMadness::GoldCandyMadnessModule::Instance();
    EXPECT_FALSE(bonus->IsNotDayZero());
    // A countdown below zero means that no cooldown is running, as before the first bonus match.
    EXPECT_LT(bonus->CountDown(), 0s);
    rig->SkipTime(13h);
    EXPECT_TRUE(bonus->IsNotDayZero());

    bonus->Play({}, {});
    rig->Backend().FailNext("ledger.post", 2);
    bonus->GiveReward(40, {});
    Settle();
    // This stops one minute short of six hours, so the countdown must lie above zero and at most
    // at one minute, even after the new login.
    rig->SkipTime(6h - 1min);
    LogIn(*rig);
    EXPECT_GT(bonus->CountDown(), 0s);
    EXPECT_LE(bonus->CountDown(), 1min);
    // The reward of 40 lands once on a starting balance of 100; the two refused posts neither lose
    // nor double it.
    EXPECT_EQ(Balance::GetCoinCount(), 140);
}

TEST_F(Modules, WelcomeStagesOpenByDayAndPayOneAtATime) {
    using enum WelcomeChallenge::WelcomeChallengeRequirementType;
    // Type 2 is the category for won games and type 0 the one for unlocked characters, which stays
    // closed until its unlockDay.
    LogInWithTable("WELCOME_CHALLENGE", R"({'categories': [
        {'type': 2, 'stages': [{'goal': 1, 'gems': 3}, {'goal': 4, 'gems': 5}]},
        {'type': 0, 'unlockDay': 2, 'stages': [{'goal': 1, 'gems': 7}]}]})");
    const auto welcome = WelcomeChallenge::WelcomeChallengeModule::Instance();
    welcome->Unlock();
    rig->SkipTime(24h);
    welcome->Unlock();
    BackendSystem::GetCharacter("Tumbo").orbRush = {.played = 4, .wins = 4};
    // The wins were set directly in the cached record, so they are stored as well; otherwise the
    // comparison with a fresh login at the end would find a difference.
    BackendSystem::WriteUserValueUntilStored("USER_CHARACTERS",
                                             BackendSystem::UserCharacters().ToBundle());
    welcome->RetrievePoints();
    // Four wins meet both goals, 1 and 4, yet the count is 1: two reached stages of one category
    // do not count twice.
    EXPECT_EQ(EventsModule::GetCollectableCount("Welcome Challenge"), 1);

    rig->Backend().FailNext("ledger.post", 3);
    // From 20 gems the first claim adds 3 and the second 5. The third finds no stage left and must
    // leave the balance at 28.
    for (const int gems : {23, 28, 28}) {
        welcome->CollectReward(Win_X_Games, {});
        Settle();
        EXPECT_EQ(Balance::GetGemCount(), gems);
    }
    EXPECT_FALSE(Scenes::IsLoaded(LoadingOverlay::sceneName));
    // With both stages claimed, the category goes on showing its last goal.
    EXPECT_EQ(welcome->GetChallengeAndStage().at(0).display, "Win 4 Games");

    CollectRewards(*rig);
    rig->SkipTime(12h);
    welcome->RetrievePoints();
    EXPECT_TRUE(welcome->IsRewardCollectable(Unlock_X_Character));
    ExpectCacheEqualsFreshLogin();
}

// The goal takes the place of the X in the type's name. A noun loses its plural at a count of 1,
// while a number that belongs to the name, like the 5 in "Rank 5", stays.
TEST(WelcomeChallengeCategory, ItsGoalReadsAsWordsWhoseNounAgreesWithTheCount) {
    using enum WelcomeChallenge::WelcomeChallengeRequirementType;
    const struct {
        WelcomeChallenge::WelcomeChallengeRequirementType type;
        int goal;
        const char* display;
    } cases[] = {
        {Win_X_Games, 1, "Win 1 Game"},
        {Win_X_Games, 5, "Win 5 Games"},
        {Unlock_X_Character, 1, "Unlock 1 Character"},
        {Unlock_X_Character, 2, "Unlock 2 Characters"},
        {Knock_X_Characters_into_the_wall, 1, "Knock 1 Character into the wall"},
        {Win_X_Games_in_Candy_Rush, 3, "Win 3 Games in Candy Rush"},
        {Get_X_Characters_to_Rank_5, 2, "Get 2 Characters to Rank 5"},
        {Get_X_Overall_MMR, 1, "Get 1 Overall MMR"},
    };
    for (const auto& one : cases) {
        WelcomeChallenge::WelcomeChallengeCategory category;
        category.type = one.type;
        category.stages = {{.goal = one.goal}};
        EXPECT_EQ(category.GetDisplay(0), one.display);
    }
}

TEST_F(Modules, TheVictoryLadderMovesOnAtTheMidnightAfterAClaim) {
    using enum VictoryChallenge::State;
    LogInWithTable("VICTORY_CHALLENGE", R"({'entries': [
        {'wins': 1, 'gems': 5, 'shards': 20, 'skin': 'Pharaoh Tumbo'}, {'wins': 1}]})");
    const auto victory = VictoryChallenge::VictoryChallengeModule::Instance();
    // A lambda, because the states must be read anew after each win, claim, login or skip of time.
    const auto states = [&] { return std::pair(victory->GetState(0), victory->GetState(1)); };
    EXPECT_EQ(states(), std::pair(Current, Locked));
    victory->Win({});
    EXPECT_EQ(states(), std::pair(Claimable, Locked));
    Settle();

    rig->Backend().FailNext("values.write", 4);
    victory->Collect({});
    victory->Collect({});
    Settle();
    // One claim of the first entry gives three items: gems, shards and a skin. Had the second call
    // counted too, there would be six.
    EXPECT_EQ(CollectRewardPage::items.size(), 3U);
    CollectRewards(*rig);
    ExpectCacheEqualsFreshLogin();
    // A win on the day of the claim must not count for the next entry, which is still locked.
    victory->Win({});
    LogIn(*rig);
    EXPECT_EQ(states(), std::pair(Claimed, Locked));
    EXPECT_EQ(Balance::GetGemCount(), 25);
    EXPECT_EQ(BackendSystem::GetCharacter("Tumbo").exp, 20);
    EXPECT_TRUE(BackendSystem::UserSkins().IsOwn("Pharaoh Tumbo"));

    // Twelve hours are enough to pass midnight on the test's clock, and that opens the second
    // entry.
    rig->SkipTime(12h);
    EXPECT_EQ(states(), std::pair(Claimed, Current));
    victory->Win({});
    victory->Collect({});
    rig->SkipTime(48h);
    // Two days later the day still stands at 1, the index of the last of the two entries.
    EXPECT_EQ(victory->CurrentDay(), 1);
    EXPECT_EQ(states(), std::pair(Claimed, Claimed));
}

TEST_F(Modules, SplitTestsKeepTheirVariantsAndTakeInNewCampaigns) {
    EXPECT_EQ(SplitTest::GetValue("First Game Mode", ""), "Orb Rush");
    std::vector<SplitTestCampaign>& campaigns = SplitTest::Settings().campaigns;
    // Changing the override after the variant was given out must not move this account to another
    // one; the new campaign below does take its override, "fast", whose value is 2.5.
    campaigns.front().overrideKey = "Other";
    campaigns.push_back({"Speed", {{"slow", "1"}, {"fast", "2.5"}}, "fast"});
    LogIn(*rig);
    EXPECT_EQ(SplitTest::GetValue("First Game Mode", ""), "Orb Rush");
    EXPECT_EQ(SplitTest::GetNumber("Speed", 0), 2.5F);
    // "Orb Rush" is no number, so the caller's default of 9 comes back.
    EXPECT_EQ(SplitTest::GetNumber("First Game Mode", 9), 9);
    ExpectCacheEqualsFreshLogin();

    // An account with a game already played and an empty list of variants is given none, so the
    // caller's own default is returned.
    Stored().SetValue(
        "USER_CHARACTERS",
        "{'selected': 'Tumbo', 'characters': [{'key': 'Tumbo', 'Orb Rush': {'played': 1}}]}");
    LogInWith("USER_SPLITTEST", "[]");
    EXPECT_EQ(SplitTest::GetValue("First Game Mode", "none"), "none");
}

}  // namespace
