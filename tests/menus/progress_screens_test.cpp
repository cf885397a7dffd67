/*
 * Follows a player through the season pass, quests, victory road, hero pages and emote slots, and
 * checks that a claim or purchase counts once and that a refused one changes nothing. The first
 * two tests call calculations without a game. A typical test after them opens an account on a
 * screen, notes its balances, has the backend refuse a request or hold its answer, and compares
 * the account afterwards. The screens and the tests read the same cached account, which is why
 * `check cache` stands between the steps.
 */
#include "arena/spawning/first_match.h"
#include "backend/controllers/user_milestones_controller.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_milestones.h"
#include "backend/records/user_skins.h"
#include "backend/viewers/user_balance_viewer.h"
#include "backend/viewers/user_season_viewer.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/content.h"
#include "engine/core/dates.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "foundation/data/ability_values.h"
#include "foundation/data/character_entries.h"
#include "foundation/data/character_statistic.h"
#include "foundation/scene_names.h"
#include "menus/characters/character_stats_page.h"
#include "menus/popups/rank_info_popup.h"
#include "menus/quests/quest_controller.h"
#include "menus/season_pass/season_pass_cell.h"
#include "menus/season_pass/season_pass_page.h"
#include "rig/account.h"
#include "rig/prepared_account.h"
#include "services/storage/stored_settings.h"
#include "support/account_test.h"
#include "support/screen_test.h"

namespace {

using Season = BackendSystem::UserSeasonViewer;
using testing::Contains;
using testing::Not;

using ProgressScreens = ScreenTest;

TEST(SeasonPassPage, CountsRepeatingRewardsBeyondTheLastTier) {
    // The last tier needs 1000 points, 1300 once scaled; a reward repeats every 400 beyond that.
    const std::vector<BattlePassReward> tiers = {{{0, "Coins", "5"}}, {{1000, "Coins", "5"}}};
    struct Case {
        int points, every, collected, count;
    };
    // Each full interval beyond the last tier earns one reward, less those collected. 2100 points
    // are 800 past 1300, which makes two at 400 each and none once two are collected. An interval
    // of 0 has to give 0, however many points there are.
    for (const Case& c : {Case{1200, 400, 0, 0}, Case{1300, 400, 0, 0}, Case{1700, 400, 0, 1},
                          Case{2100, 400, 0, 2}, Case{2100, 400, 2, 0}, Case{9000, 0, 0, 0}}) {
        EXPECT_EQ(SeasonPassPage::GetRepeatingCount(c.points, tiers, c.every, c.collected), c.count)
            << c.points << " points, every " << c.every;
    }
}

TEST(QuestController, CountsDownToTheNextDealByUtcDays) {
    const auto at = [](const char* iso) { return Dates::Parse(iso).value(); };
    using Quest::QuestController;
    // Wednesday noon: the weekly quests come on Saturday.
    EXPECT_EQ(QuestController::DailyCountdown(at("2026-03-04"), at("2026-03-04T12:00:01Z")),
              "New Quest in 11:59:59");
    // The first argument is the day of the last deal, the second the present. From Wednesday noon
    // to the start of Saturday are two and a half days, written 02:12:00:00 with a field for days
    // that the daily countdown does not have.
    EXPECT_EQ(QuestController::WeeklyCountdown(at("2026-03-04"), at("2026-03-04T12:00:00Z")),
              "New Quest in 02:12:00:00");
    // Saturday's wait is for Sunday, and Sunday's for Wednesday.
    EXPECT_EQ(QuestController::WeeklyCountdown(at("2026-03-07"), at("2026-03-07T23:00:00Z")),
              "New Quest in 00:01:00:00");
    EXPECT_EQ(QuestController::WeeklyCountdown(at("2026-03-08"), at("2026-03-08T00:00:00Z")),
              "New Quest in 03:00:00:00");
    // A page left open past midnight stops at zero.
    EXPECT_EQ(QuestController::DailyCountdown(at("2026-03-04"), at("2026-03-05T01:00:00Z")),
              "New Quest in 00:00:00");
}

// The victory road's badge on the landing page opens the table of ranks: the badge, the row that
// the table marks and the rows' own thresholds name one rank for the trophies shown beside them.
TEST_F(ProgressScreens, TheRoadBadgeAndTheRankTableAgreeOnTheRankOfTheTrophiesShown) {
    Play("login veteran");
    // Neighbouring values such as 25 and 26 or 77 and 78 would show a threshold that the badge and
    // the table treat differently by one trophy.
    for (const int trophies : {0, 21, 25, 26, 77, 78, 540, 545, 546}) {
        BackendSystem::UserMilestonesController::SetPoints(trophies);
        Play("scene Landing Page\nwait 1\ntap Road Rank\nwait 1");
        const std::string badge =
            FindEntity("Road Rank")->Find("Rank Badge/Rank Number")->Get<Label>()->Text();
        // The rank by the table's own figures: the highest one whose points the player has. Taking
        // the maximum makes the order of the rows irrelevant.
        int reached = 0;
        std::string marked;
        for (const Ref<RankInfoCell>& row : FindAll<RankInfoCell>()) {
            const int rank = std::stoi(row->rankText->Text());
            if (std::stoi(row->pointsText->Text()) <= trophies) {
                reached = std::max(reached, rank);
            }
            // The numbers of all highlighted rows are strung together, so marking both 3 and 4
            // gives 34 and fails, and so does marking none.
            if (row->background->color == row->highlight) {
                marked += row->rankText->Text();
            }
        }
        EXPECT_EQ(badge, std::to_string(reached)) << trophies << " trophies";
        EXPECT_EQ(marked, std::to_string(reached)) << trophies << " trophies";
    }
}

TEST_F(ProgressScreens, TheClaimHintTapsTheButtonAndLeavesEveryTierNumberInSight) {
    // Two areas overlap when their spans cross on both axes. The comparisons are strict, so areas
    // that only share an edge, such as 0 to 10 and 10 to 20, do not overlap.
    const auto overlap = [](const Area& a, const Area& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // One height with three widths gives the shapes 16:9, 4:3 and 21:9. The size is set at launch,
    // so each round drops the old game and starts another.
    for (const glm::ivec2& size : {glm::ivec2{1280, 720}, {960, 720}, {1680, 720}}) {
        rig.reset();
        Launch({.size = size});
        Open("veteran", "Battle Pass");
        const Ref<Entity> hint = FindAll<SeasonPassPage>().at(0)->tutorial;
        ASSERT_TRUE(hint->IsActive());
        const Area hand = Ui::ScreenArea(hint->Find("Bob/Hand")).value();
        const Area advice = Ui::ScreenArea(hint->Find("Bob/Advice")).value();
        // The hint hangs under the cell of a tier, so its parent tells which claim button the hand
        // has to touch.
        const Ref<SeasonPassCell> tier = hint->Parent()->Get<SeasonPassCell>();
        EXPECT_TRUE(
            overlap(hand, Ui::ScreenArea(tier->freeRewards.claimButton->GetEntity()).value()))
            << size.x;
        for (const Ref<SeasonPassCell>& cell : FindAll<SeasonPassCell>()) {
            const Area number = Ui::ScreenArea(cell->GetEntity()->Find("Badge")).value();
            EXPECT_FALSE(overlap(hand, number) || overlap(advice, number)) << size.x;
        }
    }
}

TEST_F(ProgressScreens, ARefusedTierClaimGrantsNothingAndTheNextTapClaims) {
    Open("veteran", SceneNames::BATTLE_PASS);
    const int coins = Coins();
    rig->Backend().FailNext("batch.SeasonPass_Collect");
    rig->Tap("Claim");
    rig->UntilScene("Alert Message Box");
    // Tier 3 is the one whose Claim is tapped on this account, as the successful claim further
    // down confirms.
    EXPECT_THAT(Season::GetCurrentUserSeason().collected, Not(Contains(3)));
    Play("tap Okay\ncheck cache");

    // Tier 3 is a chest, which the reward page opens.
    rig->Tap("Claim");
    Play("collect rewards\ncheck cache");
    EXPECT_THAT(Season::GetCurrentUserSeason().collected, Contains(3));
    EXPECT_GT(Coins(), coins);
}

TEST_F(ProgressScreens, ADoubleTapClaimsATierOnce) {
    Open("veteran", SceneNames::BATTLE_PASS);
    DoubleTap("Claim");
    Play("collect rewards\ncheck cache");
    // The entries are counted because Contains would also pass with the tier stored twice. The
    // second tap must not bring up a refusal either.
    EXPECT_EQ(std::ranges::count(Season::GetCurrentUserSeason().collected, 3), 1);
    EXPECT_FALSE(rig->Shows("Reward already collected")) << rig->Describe();
}

TEST_F(ProgressScreens, AClaimAnsweredAfterLeavingStillReachesTheCache) {
    Open("veteran", SceneNames::BATTLE_PASS);
    // The answer is released only after the landing page has been opened, so the reward has to
    // reach the cache without help from the page that sent the claim.
    rig->Backend().HoldAnswers(true);
    rig->Tap("Claim");
    rig->OpenScene(SceneNames::LANDING_PAGE);
    rig->Backend().HoldAnswers(false);
    Play("collect rewards\ncheck cache");
    EXPECT_THAT(Season::GetCurrentUserSeason().collected, Contains(3));
}

TEST_F(ProgressScreens, SkippingChargesExactlyTheSkipAndRefusalsChargeNothing) {
    Open("veteran", SceneNames::BATTLE_PASS);
    const int gems = Gems();
    const int points = Season::GetCurrentUserSeasonPoints();

    rig->Backend().FailNext("batch.SeasonPass_Skip");
    Play("tap Skip\ntap Yes Button\nuntil scene Alert Message Box\ntap Okay\ncheck cache");
    // The refusal leaves both balances as they were noted, so the same figures serve as the start
    // for the skip that succeeds.
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Season::GetCurrentUserSeasonPoints(), points);

    Play("tap Skip\ntap Yes Button\nwait 1\ncheck cache");
    const int cost = BackendSystem::GameSeason().skipCost;
    EXPECT_EQ(Gems(), gems - cost);
    // From tier 8 to the threshold of tier 9.
    const std::vector<BattlePassReward>& tiers = Season::seasonRewards();
    using RewardExtensions::GetPointsNeededScaled;
    // A skip adds the distance between two scaled thresholds and keeps the points gained since
    // tier 8. If the thresholds were 800 and 900, a player with 850 points would end at 950 and
    // not at 900.
    EXPECT_EQ(Season::GetCurrentUserSeasonPoints(),
              points + GetPointsNeededScaled(tiers[9]) - GetPointsNeededScaled(tiers[8]));
    // The page scrolls to the tier just reached and takes input again.
    rig->Until([&] { return rig->FindTapPoint("Tier 9").has_value(); }, "tier 9 in view");
    Play("tap Skip\nuntil text Skip Tier?\ntap Cancel");
}

TEST_F(ProgressScreens, TooFewGemsForThePremiumPassOffersTheShopAndChargesNothing) {
    Open("Tumbo", SceneNames::BATTLE_PASS);
    const int gems = Gems();
    // After Yes the page offers the shop in place of the pass, and cancelling has to lead back
    // with nothing spent or granted.
    Play("tap Buy\ntap Yes Button\nuntil text To Shop\ntap Cancel\ncheck cache");
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(Season::IsPremiumBattlePass());
    // The page takes taps again.
    Play("tap Claim\ncollect rewards\ncheck cache");
}

TEST_F(ProgressScreens, APremiumPassWhosePriceIsRefusedIsNotGranted) {
    Open("veteran", SceneNames::BATTLE_PASS);
    const int gems = Gems();
    // The pass and its price are one purchase: a refused price leaves the pass unbought.
    rig->Backend().FailNext("ledger.post");
    Play("tap Buy\ntap Yes Button\nuntil text An Error has occured\ntap Okay\ncheck cache");
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(Season::IsPremiumBattlePass());

    // Only one ledger request was set to fail, so the same purchase now goes through. `gems` still
    // dates from before the first try, so a charge left over from it would show up in the balance
    // below.
    Play("tap Buy\ntap Yes Button\nuntil text Thank You for Your Purchase!");
    EXPECT_TRUE(rig->Shows("PREMIUM PASS")) << rig->Describe();
    Play("tap Okay\ncheck cache");
    EXPECT_EQ(Gems(), gems - BackendSystem::GameSeason().premiumCost);
    EXPECT_TRUE(Season::IsPremiumBattlePass());
    // Every passed tier's premium reward can be claimed at once.
    Play("wait 0.5\ntap Premium/Claim\ncollect rewards\ncheck cache");
    EXPECT_THAT(Season::GetCurrentUserSeason().premiumCollected, Contains(0));
}

TEST_F(ProgressScreens, ARefusedMilestoneOnlyGivesTheRoadItsInputBack) {
    Open("veteran", SceneNames::VICTORY_ROAD);
    rig->Backend().FailNext("batch.CollectReward");
    rig->Tap("Claim");
    rig->Wait(0.5);
    // Each milestone is stored under its points, so 160 stands for the reward claimed here. It has
    // to stay open for the double tap that follows.
    EXPECT_THAT(BackendSystem::GetUserMilestones().collected, Not(Contains(160)));
    Play("check cache");
    const int gems = Gems();
    // The first reward left is 15 gems at 160 points.
    DoubleTap("Claim");
    Play("collect rewards\ncheck cache");
    EXPECT_EQ(Gems(), gems + 15);
    // Both taps together pay 15 gems and not 30, and leave a single entry.
    EXPECT_EQ(std::ranges::count(BackendSystem::GetUserMilestones().collected, 160), 1);
}

TEST_F(ProgressScreens, BackingOutOfTheShardPickerClaimsNothing) {
    Open("veteran", SceneNames::VICTORY_ROAD);
    // Four rewards come before the shards at 350 points.
    Play(
        "tap Claim\ncollect rewards\ntap Claim\ncollect rewards\ntap Claim\ncollect rewards\n"
        "tap Claim\ncollect rewards\ntap Snap To\nwait 0.6\ntap Claim\nuntil scene Shards\n"
        "tap Back\nwait 0.5\ncheck cache");
    EXPECT_THAT(BackendSystem::GetUserMilestones().collected, Not(Contains(350)));
    const int exp = BackendSystem::GetCharacter("Velka").exp;
    // Backing out left the reward open, so the same Claim leads to the picker again. Only choosing
    // a hero and tapping OK takes the reward, which adds 65 to Velka's exp.
    Play("tap Claim\nuntil scene Shards\ntap VELKA\ntap OK\ncollect rewards\ncheck cache");
    EXPECT_EQ(BackendSystem::GetCharacter("Velka").exp, exp + 65);
}

TEST_F(ProgressScreens, QuestRefusalsShowWhyAndChangeNothing) {
    Open("Tumbo", SceneNames::QUESTS);
    rig->Backend().FailNext("batch.Quests_Reroll");
    Play("tap Reroll\ntap Yes Button\nuntil text Failed to Reroll!\ntap Okay\ncheck cache");
    // The refused reroll has not used up the player's chance: the same taps now deal the new
    // quest.
    Play("tap Reroll\ntap Yes Button\nwait 0.5\ncheck cache");
    EXPECT_TRUE(rig->Shows("Win 2 times")) << rig->Describe();
}

TEST_F(ProgressScreens, AQuestClaimPaysItsSeasonPointsOnceWhateverHappens) {
    Open("Tumbo", SceneNames::QUESTS);
    // The reroll deals "Win 2 times", which two won matches finish.
    Play("tap Reroll\ntap Yes Button\nwait 0.5");
    for (int match = 0; match < 2; ++match) {
        Play(
            "scene GameScene_OrbRush\nautopilot 5\nend match 1\nuntil scene Team Result Page\n"
            "wait 3\ntap OK\nuntil scene Landing Page");
    }
    Play("scene Quests\nwait 0.5");
    // Noted only after the matches, so whatever they did to the season points stays out of the
    // sum.
    const int points = Season::GetCurrentUserSeasonPoints();

    rig->Backend().FailNext("batch.Quests_Collect");
    Play("tap Claim\nuntil text Failed to Collect!\ntap Okay\ncheck cache");
    EXPECT_EQ(Season::GetCurrentUserSeasonPoints(), points);

    // Both taps go out while answers are held, and the page is left before one arrives. The quest
    // still has to pay 100 points and not 200.
    rig->Backend().HoldAnswers(true);
    DoubleTap("Claim");
    rig->OpenScene(SceneNames::LANDING_PAGE);
    rig->Backend().HoldAnswers(false);
    Play("wait 1\ncheck cache");
    EXPECT_EQ(Season::GetCurrentUserSeasonPoints(), points + 100);
}

TEST_F(ProgressScreens, ADoubleTapBuysAnEmoteSlotOnceAtThePriceShown) {
    Play("login veteran\nscene Landing Page\nadd scene Emote\nwait 0.5\ntap Slots 1\nwait 0.3");
    const int gems = Gems();
    // Quicker than the loading overlay can cover the button.
    const Vec2 unlock = rig->FindTapPoint("UNLOCK").value();
    rig->TapAt(unlock);
    rig->TapAt(unlock);
    Play("wait 1\ncheck cache");
    EXPECT_EQ(Gems(), gems - 25);
    // A charge of 25 alone could also mean that the backend turned the second tap down. Without
    // the failure message, the player sees nothing of that tap.
    EXPECT_FALSE(rig->Shows("Failed to Unlock Slot!")) << rig->Describe();
}

TEST_F(ProgressScreens, PointsBeyondTheLastTierEarnARepeatingRewardEach) {
    Play("login veteran");
    const std::vector<BattlePassReward>& tiers = Season::seasonRewards();
    const int last = RewardExtensions::GetPointsNeededScaled(tiers.back());
    const int every = BackendSystem::GameSeason().repeatingPointsNeeded;
    // With every tier collected, the page opens at the end of the row.
    std::string collected;
    // Builds the tier numbers as the inside of a JSON list, such as `0, 1, 2`, with a comma before
    // each but the first.
    for (int tier = 0; tier < std::ssize(tiers); ++tier) {
        collected += (tier == 0 ? "" : ", ") + std::to_string(tier);
    }
    // A second client with the id and secret of the logged-in player writes the season on the
    // backend. The game has to log in again below to take it over.
    BackendPlayer(rig->Backend(), BackendSystem::gamer()->Id(), BackendSystem::gamer()->Secret())
        .SetValue("USER_SEASONS",
                  Format("{'seasons': [{'id': 1, 'points': {0}, 'collected': [{1}]}]}",
                         last + 2 * every, collected));
    Play("login\nscene Battle Pass\nwait 1");
    // The points lie two full intervals beyond the last tier, which makes two rewards waiting.
    EXPECT_TRUE(rig->Shows("x2")) << rig->Describe();
    EXPECT_FALSE(rig->Shows("SKIP TIER"));

    Play("tap Repeating/Claim\ncollect rewards\ncheck cache");
    // One claim takes one of the two rewards. The x2 goes away, but the Claim button stays until
    // the second is collected as well.
    EXPECT_EQ(Season::GetRepeatingCollected(), 1);
    EXPECT_FALSE(rig->Shows("x2"));
    Play("tap Repeating/Claim\ncollect rewards\ncheck cache");
    EXPECT_FALSE(rig->FindTapPoint("Repeating/Claim").has_value());
}

TEST_F(ProgressScreens, ARefusedUpgradeLeavesTheStatsPageUsableAndChargesNothing) {
    Open("veteran", "Select Character");
    Play(
        "tap BLUE\nuntil scene Character Page\nwait 0.5\ntap Upgrade\nuntil scene Character "
        "Stats\nwait 0.6");
    const int coins = Coins();
    const int level = BackendSystem::GetCharacter("Blue").level;
    rig->Backend().FailNext("batch.UpgradeCharacter");
    Play("tap Confirm\nuntil text Failed upgrade character, please try again later\ntap Okay");
    EXPECT_EQ(Coins(), coins);
    Play("check cache");

    // The refusal must leave the button usable, and the two quick taps may buy only one level,
    // with its price of 52 taken once.
    DoubleTap("Confirm");
    Play("until text POWER UP!\nwait 1\ncheck cache");
    EXPECT_EQ(BackendSystem::GetCharacter("Blue").level, level + 1);
    // The price on the button, which the cost table gives for the next level.
    EXPECT_EQ(Coins(), coins - 52);
}

TEST_F(ProgressScreens, TheStatsPageGivesAMatchsHealthAndSaysWhyTheFirstMatchHadMoreForTenMatches) {
    // The account is prepared before kOpenStats runs, since the login at the start of that script
    // has to find the one match played.
    PrepareAccount(Launch(), {.games = 1});
    constexpr std::string_view kOpenStats =
        "login\nscene Select Character\nwait 0.5\ntap TUMBO\nuntil scene Character Page\nwait 0.5\n"
        "tap STATS\nuntil scene Character Stats\nwait 0.6";
    constexpr const char* kNote = "Your first match was played at level 20";
    Play(kOpenStats);
    EXPECT_TRUE(rig->Shows(kNote));
    const std::string shown = FindFirst<CharacterStatsPage>()->health->Text();
    // The upgrade's button stands where the line would be.
    BackendSystem::UserCharacters().GetCharacter("Tumbo").exp = 30;
    Play(
        "scene Select Character\nwait 0.5\ntap TUMBO\nuntil scene Character Page\nwait 0.5\n"
        "tap Upgrade\nuntil scene Character Stats\nwait 0.6");
    EXPECT_FALSE(rig->Shows(kNote));

    Play("match GameScene_OrbRush\nautopilot 1");
    const auto players = FindAll<PlayerHandler>();
    const auto player = std::ranges::find_if(players, &PlayerHandler::IsClient);
    // `shown` is the text that the stats page gave before the match, so maxHp is written without
    // decimals to be compared with it.
    EXPECT_EQ(Format("{0:F0}", (*player)->StunHandler()->maxHp), shown) << "what a match uses";
    Play("end match 1\nuntil scene Team Result Page\nwait 3\ntap OK\nuntil scene Landing Page");
    Play(kOpenStats);
    EXPECT_TRUE(rig->Shows(kNote)) << "a second match leaves the first one's figures to explain";

    // The note is still there after ten matches and gone after eleven. Each side of the limit gets
    // its own launch and account.
    for (const auto& [games, isShown] : {std::pair{10, true}, std::pair{11, false}}) {
        PrepareAccount(Launch(), {.games = games});
        Play(kOpenStats);
        EXPECT_EQ(rig->Shows(kNote), isShown) << games << " games";
    }
}

// A tuned cooldown of 1.5 s or a range of 5.5 must not read as 2 and 6.
TEST_F(ProgressScreens, TheStatsPageGivesEveryHerosCooldownsAndRangesAsTheyAre) {
    Open("veteran", "Select Character");
    int shown = 0;
    for (const CharacterEntries::Entry& entry :
         Content::Load<CharacterEntries>("settings/roster")->entries) {
        // Adds the hero's name to any failure in this round, as the same checks run for hero after
        // hero.
        SCOPED_TRACE(entry.name);
        Play("scene Select Character\nwait 0.5");
        // The screen writes names in capitals, so the entry's name is converted before it is
        // looked for.
        if (!rig->Shows(Strings::ToUpper(entry.name))) {
            continue;  // not yet unlocked on this account
        }
        Play(Format(
            "scene Select Character\nwait 0.5\ntap {0}\nuntil scene Character Page\nwait 0.5\n"
            "tap STATS\nuntil scene Character Stats\nwait 0.6",
            Strings::ToUpper(entry.name)));
        const CharacterStatistic statistic = CharacterStatsPage::StatisticOf(entry.name);
        const auto page = FindFirst<CharacterStatsPage>();
        // Pairs each panel with the figures it has to show. The plain pointers hold because `page`
        // and `statistic` both live to the end of this round.
        const std::pair<const AttackPanel*, const CharacterStatistic::AbilityInfo*> panels[] = {
            {&*page->attackPanel, &statistic.normalAttackInfo},
            {&*page->superPanel, &statistic.superAttackInfo}};
        for (const auto& [panel, info] : panels) {
            // The tolerance allows for rounding to two decimals, while a cooldown of 1.5 shown as
            // 2 would be off by 0.5.
            EXPECT_NEAR(std::stof(panel->cooldown->Text()), info->abilityValues->cooldown, 0.005F);
            // An ability with a range of 0 is checked by its cooldown alone. std::stof would throw
            // if its label held no number.
            if (info->abilityValues->range != 0) {
                EXPECT_NEAR(std::stof(panel->range->Text()), info->abilityValues->range, 0.005F);
            }
        }
        ++shown;
    }
    // Locked heroes are skipped above, so without this count the test would pass even if not one
    // hero had been looked at.
    EXPECT_GE(shown, 7);
}

TEST_F(ProgressScreens, TheFirstMatchsLineIsOnThePageOfTheHeroThatPlayedIt) {
    // Another mode came first, and the first Orb Rush match was played with a hero won since.
    PrepareAccount(Launch(), {.character = "Pip", .games = 0});
    constexpr std::string_view kMatch =
        "login\nscene Landing Page\nwait 1\ntap PLAY\nuntil scene GameScene_OrbRush\nwait 1\n"
        "end match 1\nuntil scene Team Result Page\nwait 3\ntap OK\nuntil scene Landing Page";
    // Builds the script that opens a hero's page and adds what is to be done there. It begins with
    // a login, so the page is filled from the account each time.
    const auto open = [](std::string_view hero, std::string_view then) {
        return Format(
            "login\nscene Select Character\nwait 0.5\ntap {0}\nuntil scene Character "
            "Page\nwait 0.5\n{1}",
            hero, then);
    };
    Play(kMatch);
    Play("check cache");
    // The first match was Pip's. Tumbo plays the second one, and must count a match of his own
    // without taking over the line about the first.
    Play(open("TUMBO", "tap SELECT\nwait 1"));
    Play(kMatch);
    EXPECT_EQ(BackendSystem::UserCharacters().GetCharacter("Tumbo").orbRush.played, 1);
    // The account keeps the hero: another device, which has noted nothing, says the same.
    for (const bool isAnotherDevice : {false, true}) {
        if (isAnotherDevice) {
            // Without the stored key this device knows nothing of the hero, so the answer has to
            // come from the account. The round that still has the key must therefore run first.
            StoredSettings::DeleteKey(FirstMatch::HERO_KEY);
        }
        for (const auto& [hero, isShown] : {std::pair{"PIP", true}, std::pair{"TUMBO", false}}) {
            Play(open(hero, "tap STATS\nuntil scene Character Stats\nwait 0.6"));
            EXPECT_EQ(rig->Shows("Your first match was played at level 20"), isShown)
                << hero << (isAnotherDevice ? " on another device" : "");
        }
    }
}

TEST_F(ProgressScreens, ARefusedSkinIsOfferedAgainAndStoredOnRetry) {
    Open("veteran", "Select Character");
    Play("tap VELKA\nuntil scene Character Page\nwait 0.5\ntap SKINS\nuntil scene Character Skins");
    rig->Backend().FailNext("batch.Skins_Submit");
    // Retry sends the choice again from the message itself. Only one submission was set to fail,
    // so this one is stored.
    Play("tap Princess Velka\nuntil text Fail to change Skin!\ntap Retry\nwait 1\ncheck cache");
    EXPECT_TRUE(BackendSystem::UserSkins().IsSelectedSkin("Velka", "Princess Velka"));
}

TEST_F(ProgressScreens, AMilestoneAnsweredAfterLeavingStillReachesTheCache) {
    Open("veteran", SceneNames::VICTORY_ROAD);
    const int gems = Gems();
    rig->Backend().HoldAnswers(true);
    rig->Tap("Claim");
    // Lets the claim go out before the scene changes. Its answer is held until the landing page is
    // open, and the 15 gems must still arrive.
    rig->Wait(0.2);
    rig->OpenScene(SceneNames::LANDING_PAGE);
    rig->Backend().HoldAnswers(false);
    Play("collect rewards\ncheck cache");
    EXPECT_THAT(BackendSystem::GetUserMilestones().collected, Contains(160));
    EXPECT_EQ(Gems(), gems + 15);
}

}  // namespace
