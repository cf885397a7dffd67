/*
 * Drives the shop and the event pages through the scripted rig and compares the outcome with the
 * balances, the cached records and the texts on screen. A typical test opens a scene on an
 * account, notes gems and coins, plays taps as a script and then checks the difference. Refusals
 * and held answers are set on the rig's backend before the tap that should meet them, and "skip
 * hours" moves the clock past midnights and deadlines. The dates checked here fit a clock that
 * starts on Wednesday 4 March 2026 at noon.
 */
#include <regex>
#include <vector>

#include "backend/backend_system.h"
#include "backend/records/daily_deals.h"
#include "backend/records/user_week_chests.h"
#include "backend/viewers/game_characters_viewer.h"
#include "backend/viewers/user_balance_viewer.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "foundation/scene_names.h"
#include "meta/modules/victory_challenge_module.h"
#include "meta/modules/welcome_challenge_module.h"
#include "meta/rewards/collect_reward_page.h"
#include "meta/shop/loot_box_info.h"
#include "support/account_test.h"
#include "support/screen_test.h"

namespace {

using TumboFray::Shop::RarityOdds;
using TumboFray::Shop::ShiftedOdds;

// The 200 hours are 8 days and 8 hours, so from noon the clock lands on eight in the evening, 32
// hours after a seven-day offer has ended. Tests that cross the next midnight count on that hour.
class ShopAndEvents : public ScreenTest {
protected:
    /// A veteran's account a week on, when the offer is over and the week chests have begun.
    void OpenAWeekLater() { Play("account veteran\nskip hours 200\nlogin\nscene Shop\nwait 1"); }
};

// The flags tell which rarities still have something to give. A rarity without anything passes its
// share to the next one up: without uncommon, rare becomes 0.2 + 0.07 = 0.27, and without uncommon
// and rare, epic takes 0.2 + 0.07 + 0.03 = 0.3. With nothing left at all, the odds are all zero.
TEST(ChestOdds, TheShareOfARarityWithNothingLeftMovesUp) {
    const RarityOdds chances{.uncommon = 0.2F, .rare = 0.07F, .epic = 0.03F};
    struct Case {
        bool uncommon, rare, epic;
        RarityOdds shown;
    };
    for (const Case& c :
         {Case{true, true, true, {0.2F, 0.07F, 0.03F}}, Case{false, true, true, {0, 0.27F, 0.03F}},
          Case{true, false, true, {0.2F, 0, 0.1F}}, Case{false, false, true, {0, 0, 0.3F}},
          Case{false, false, false, {0, 0, 0}}}) {
        const RarityOdds odds = ShiftedOdds(chances, c.uncommon, c.rare, c.epic);
        // Sums such as 0.2F + 0.07F need not equal the literal 0.27F bit for bit, so the
        // comparison allows the rounding of a float.
        EXPECT_FLOAT_EQ(odds.uncommon, c.shown.uncommon);
        EXPECT_FLOAT_EQ(odds.rare, c.shown.rare);
        EXPECT_FLOAT_EQ(odds.epic, c.shown.epic);
    }
}

TEST_F(ShopAndEvents, ARefusedChargeGrantsNothingAndTheSameBoxBuysAgain) {
    Open("veteran", "Shop");
    const int gems = Gems();
    const int coins = Coins();
    // The first BUY meets this failed post, the second the intercept's error, and the third goes
    // through. The script picks Coin600 once, so BUY must still be there after both refusals.
    rig->Backend().FailNext("ledger.post");
    Play(
        "drag DAILY DEALS -2400 0\nwait 1.5\ntap Coin600\ntap BUY\nuntil text Purchase failed, "
        "please try again later\ntap OK");
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Coins(), coins);
    // A rule's refusal says why.
    rig->Backend().intercept = [](const CloudRequest&) {
        // The intercept answers with this error whatever the request is, and its message must
        // reach the player word for word.
        return std::optional(CloudError{CloudErrorCode::LogicError, "Too many of: Coin"});
    };
    Play("tap BUY\nuntil text Too many of: Coin\ntap OK");
    // Until it is cleared, the intercept would refuse the third purchase too.
    rig->Backend().intercept = nullptr;
    EXPECT_EQ(Gems(), gems);
    // The cache is checked before the purchase as well as after it, so that a success cannot cover
    // up what the refusals left behind.
    Play("check cache\ntap BUY\ncollect rewards\ncheck cache");
    EXPECT_EQ(Gems(), gems - 80);
    EXPECT_EQ(Coins(), coins + 600);
}

TEST_F(ShopAndEvents, ADoubleTapBuysOnce) {
    Open("veteran", "Shop");
    const int gems = Gems();
    Play("drag DAILY DEALS -2400 0\nwait 1.5\ntap Coin600");
    DoubleTap("BUY");
    Play("collect rewards\nwait 1\ncheck cache");
    // The box costs 80 gems, so a second purchase would show here as 160.
    EXPECT_EQ(Gems(), gems - 80);
    EXPECT_FALSE(rig->Shows("GET THIS?")) << rig->Describe();
}

TEST_F(ShopAndEvents, AChestCostsItsPriceAndPaysExactlyWhatThePageShows) {
    Open("veteran", "Shop");
    const int gems = Gems();
    const int coins = Coins();
    Play("drag DAILY DEALS -900 0\nwait 1.5\ntap ChestT2\ntap BUY\ncollect rewards\ncheck cache");
    int shownCoins = 0;
    for (const GachaItem& item : CollectRewardPage::items) {
        // Rewards of other kinds are skipped, and several coin entries add up.
        if (item.type == GachaItemType::Coins) {
            shownCoins += item.amount;
        }
    }
    // With no coins on the page, the balance check below would pass without proving anything.
    EXPECT_GT(shownCoins, 0);
    EXPECT_EQ(Gems(), gems - 50);
    EXPECT_EQ(Coins(), coins + shownCoins);
}

TEST_F(ShopAndEvents, ADealPaidForReachesTheCacheAfterTheShopIsLeft) {
    Open("veteran", "Shop");
    const int coins = Coins();
    // The deal is copied before the purchase to keep its price, and the key check makes sure that
    // the price belongs to the item tapped below.
    const ShopItem deal = BackendSystem::GetDailyDeals()->shopDailyItems.at(2);
    ASSERT_EQ(deal.key, "power0");
    Play("tap power0");
    // Answers are held before BUY and released after the scene change, so the purchase is
    // confirmed when the shop is gone. Releasing them earlier would test an ordinary purchase.
    rig->Backend().HoldAnswers(true);
    rig->Tap("BUY");
    rig->OpenScene(SceneNames::LANDING_PAGE);
    rig->Backend().HoldAnswers(false);
    Play("collect rewards\ncheck cache");
    EXPECT_EQ(Coins(), coins - deal.Cost());
    EXPECT_TRUE(BackendSystem::GetHasPurchased("power0"));
}

TEST_F(ShopAndEvents, TooFewGemsAskNothingOfTheBackend) {
    Open("", "Shop");
    const int gems = Gems();
    // The message follows the tap on the chest directly, with no BUY in between.
    Play("drag DAILY DEALS -900 0\nwait 1\ntap ChestT3\nuntil text OH NO!\ntap Okay\ncheck cache");
    EXPECT_EQ(Gems(), gems);
}

TEST_F(ShopAndEvents, AWeekChestIsClaimedOnceAndARefusalLeavesItReady) {
    OpenAWeekLater();
    // The refusal comes first: day 0 must stay uncollected and its button must work again for the
    // double tap below.
    rig->Backend().FailNext("batch.ClaimWeekChest");
    Play("tap Day 1/Claim\nuntil text Failed to claim week chest day 0\ntap OK\ncheck cache");
    EXPECT_EQ(BackendSystem::userWeekChests().collected[0], 0);

    // Coins are read after the refusal, so the gain below belongs to the successful claim.
    const int coins = Coins();
    DoubleTap("Day 1/Claim");
    Play("collect rewards\nwait 1\ncheck cache");
    EXPECT_EQ(BackendSystem::userWeekChests().collected[0], 1);
    EXPECT_GT(Coins(), coins);
    EXPECT_FALSE(rig->FindTapPoint("Day 1/Claim").has_value());
}

TEST_F(ShopAndEvents, TheWeekChestsOpenWhenTheOfferRunsOutInTheShop) {
    // A new player's offer runs for seven days from the first login.
    Open("Tumbo", "Shop");
    ASSERT_TRUE(rig->Shows("A WEEK OF CHESTS")) << rig->Describe();
    // Seven days are 168 hours, so 169 passes the end by one hour while the shop stays open.
    Play("skip hours 169\nwait 2");
    EXPECT_FALSE(rig->Shows("A WEEK OF CHESTS")) << rig->Describe();
    // The week has begun where the backend can see it, so the first chest can be claimed at once.
    Play("tap Day 1/Claim\ncollect rewards\ncheck cache");
    EXPECT_EQ(BackendSystem::userWeekChests().collected[0], 1);
    // The week counts from the end of the offer. Counted from the first login, this would be 7.
    EXPECT_EQ(BackendSystem::userWeekChests().GetDaysSinceStarted(), 0);
}

TEST_F(ShopAndEvents, TheOfferPopupPromisesTheWeekOfChestsThatUnlockingSpiderBegins) {
    // Gives the first visible label that mentions a free chest, or an empty string, which the
    // caller must check before comparing.
    const auto promise = [] {
        for (const Ref<Label>& label : Ui::VisibleLabels()) {
            if (label->Text().find("free chest") != std::string::npos) {
                return label->Text();
            }
        }
        return std::string();
    };
    // The offer's countdowns, written as every other countdown of days in the game writes it, in
    // the capitals of the Shop's other countdowns, each with the words before its time.
    const auto countdowns = [] {
        std::vector<std::string> leads;
        // For a label "ENDS IN 6D 23H 59M" the match is "6D 23H 59M" and the stored lead is "ENDS
        // IN ".
        const std::regex time("\\b[0-9]+D [0-9]+H [0-9]+M\\b");
        for (const Ref<Label>& label : Ui::VisibleLabels()) {
            const std::string text = label->PlainText();
            std::smatch found;
            if (std::regex_search(text, found, time)) {
                // This check sits inside the helper, so it runs for the popup and again for the
                // Shop.
                EXPECT_EQ(text, Strings::ToUpper(text));
                // The time itself is dropped because it may run on between the two readings, while
                // the words before it must stay the same.
                leads.push_back(found.prefix().str());
            }
        }
        return leads;
    };
    // The popup and the Shop call the offer by one name.
    constexpr const char* kOffer = "A WEEK OF CHESTS";
    Play("login Tumbo\nscene Landing Page\nadd scene Popup LTO\nwait 1");
    const std::string popupPromise = promise();
    ASSERT_FALSE(popupPromise.empty()) << rig->Describe();
    // It tells where Spider is won, in the words the heroes' cards use.
    const std::string whereSpider = BackendSystem::GameCharactersViewer::GetObtainMode("Spider");
    ASSERT_FALSE(whereSpider.empty());
    // The hero card's words serve as the search pattern, ignoring case, since they may stand in
    // the middle of the popup's sentence.
    EXPECT_TRUE(std::regex_search(popupPromise, std::regex(whereSpider, std::regex::icase)))
        << popupPromise << " does not say " << whereSpider;
    const std::vector<std::string> popupCountdown = countdowns();
    ASSERT_EQ(popupCountdown.size(), 1U) << rig->Describe();
    EXPECT_TRUE(rig->Shows(kOffer)) << rig->Describe();
    Play("tap TO THE SHOP\nuntil scene Shop\nwait 1");
    EXPECT_EQ(promise(), popupPromise);
    // One offer, one moment: the two countdowns say the same of it, not "ends" on one and
    // "starts" on the other.
    EXPECT_EQ(countdowns(), popupCountdown) << rig->Describe();
    EXPECT_TRUE(rig->Shows(kOffer)) << rig->Describe();

    // Spider unlocked on the offer's first day: the first chest waits that same day.
    Play("login Spider\nscene Shop\nwait 1");
    EXPECT_FALSE(rig->Shows(kOffer)) << rig->Describe();
    Play("tap Day 1/Claim\ncollect rewards\ncheck cache");
    EXPECT_EQ(BackendSystem::userWeekChests().collected[0], 1);
    EXPECT_EQ(BackendSystem::userWeekChests().GetDaysSinceStarted(), 0);
}

TEST_F(ShopAndEvents, AnOpenShopOffersTheNextWeekChestAtMidnight) {
    OpenAWeekLater();
    Play("tap Day 1/Claim\ncollect rewards\nwait 1");
    // Shows that day 2 is still closed, so that its claim after the skip must come from the
    // midnight in between. Five hours from eight in the evening is one in the morning.
    ASSERT_FALSE(rig->FindTapPoint("Day 2/Claim").has_value()) << rig->Describe();
    // From eight in the evening to past midnight, without leaving the shop.
    Play("skip hours 5\nwait 2\ntap Day 2/Claim\ncollect rewards\ncheck cache");
    EXPECT_EQ(BackendSystem::userWeekChests().collected[1], 1);
}

class ShopOffer : public AccountTest {};

TEST_F(ShopOffer, AnOfferRecordThatCannotBeReadCountsAsOverAndOpensTheWeekChests) {
    struct Case {
        std::string_view offers;
        bool isOfferShown;
    };
    // One record has a readable date for SpiderChest, and it alone keeps the offer up. A missing
    // entry, a date that is no date and an entry without one all count as over.
    for (const Case& c : {Case{"{'entries':[{'key':'SpiderChest','seenDate':'2026-03-04'}]}", true},
                          Case{"{'entries':[]}", false},
                          Case{"{'entries':[{'key':'SpiderChest','seenDate':'soon'}]}", false},
                          Case{"{'entries':[{'key':'SpiderChest'}]}", false}}) {
        SCOPED_TRACE(c.offers);
        LogInWith("USER_OFFERS", c.offers);
        rig->OpenScene("Shop");
        rig->Wait(1);
        EXPECT_EQ(rig->Shows("A WEEK OF CHESTS"), c.isOfferShown) << rig->Describe();
        // The offer and the first claim exclude each other, so a broken record must not leave the
        // player with neither.
        EXPECT_EQ(rig->FindTapPoint("Day 1/Claim").has_value(), !c.isOfferShown) << rig->Describe();
    }
}

TEST_F(ShopAndEvents, AWeekChestAnsweredAfterLeavingStillReachesTheCache) {
    OpenAWeekLater();
    rig->Backend().HoldAnswers(true);
    rig->Tap("Day 1/Claim");
    // Time passes with the claim tapped and its answer held, then the scene changes before the
    // answer is released.
    rig->Wait(0.5);
    rig->OpenScene(SceneNames::LANDING_PAGE);
    rig->Backend().HoldAnswers(false);
    Play("collect rewards\ncheck cache");
    EXPECT_EQ(BackendSystem::userWeekChests().collected[0], 1);
}

TEST_F(ShopAndEvents, TheDealsOfADayThatHasEndedAreRolledAgain) {
    // From Wednesday noon to Saturday: the weekend brings its free power.
    Play("login veteran\nskip hours 60\nscene Shop\nwait 2");
    // Sixty hours from Wednesday noon is the first moment of Saturday 7 March. The date is written
    // day first.
    EXPECT_EQ(BackendSystem::GetDailyDeals()->Date, "07/03/2026");
    EXPECT_TRUE(rig->FindTapPoint("freePower0").has_value()) << rig->Describe();
    Play("check cache");
}

TEST_F(ShopAndEvents, AShopLeftOpenPastMidnightSellsOnlyTheNewDaysDeals) {
    // Counts the labels that read exactly "DAILY DEALS", which tells a missing section (0) from a
    // doubled one (2).
    const auto dealSections = [] {
        return std::ranges::count_if(Ui::VisibleLabels(), [](const Ref<Label>& label) {
            return label->Text() == "DAILY DEALS";
        });
    };
    Open("veteran", "Shop");
    // Yesterday's deals go at midnight, even when today's cannot be read.
    rig->Backend().FailNext("values.read");
    Play("skip hours 13\nwait 3");
    EXPECT_EQ(dealSections(), 0) << rig->Describe();

    // The single failed read is used up by now, so opening the shop again brings the deals of 5
    // March.
    Play("scene Shop\nwait 2");
    EXPECT_EQ(BackendSystem::GetDailyDeals()->Date, "05/03/2026");
    EXPECT_EQ(dealSections(), 1) << rig->Describe();
    Play("tap freeCoins0\ntap CLAIM\ncollect rewards\ncheck cache");
}

TEST_F(ShopAndEvents, AVictoryDayIsClaimedOnceWhateverTheTaps) {
    Play("login veteran");
    const auto victory = VictoryChallenge::VictoryChallengeModule::Instance();
    // Appends a day with one win, enough to claim the first reward. It must be written before the
    // page opens.
    ++victory->userValue.entries.emplace_back().wins;
    victory->Write();
    Play("scene Events\nwait 0.5\ntap Victory Challenge\nwait 0.5");
    const int gems = Gems();
    DoubleTap("Claim");
    Play("collect rewards\nwait 1\ncheck cache");
    // One claim pays 5 gems, two would pay 10.
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_EQ(victory->GetState(0), VictoryChallenge::State::Claimed);
}

TEST_F(ShopAndEvents, TheEventPagesTurnToTheNextDayAtMidnightWithoutLeaving) {
    // The landing page starts the welcome challenge today, with three categories open.
    Play("login veteran\nscene Landing Page\nwait 0.5");
    const auto victory = VictoryChallenge::VictoryChallengeModule::Instance();
    ++victory->userValue.entries.emplace_back().wins;
    victory->Write();
    Play("scene Events\nwait 0.5\ntap Welcome Challenge\nwait 0.5");
    // Objectives count from 0, so number 3 is the fourth and opens with the second day.
    ASSERT_FALSE(rig->FindTapPoint("Objective 3").has_value()) << rig->Describe();
    // The first victory day has to be claimed before midnight, because the next one opens at the
    // midnight after a claim.
    Play("tap Victory Challenge\nwait 0.5\ntap Claim\ncollect rewards\nwait 1");
    ASSERT_TRUE(rig->Shows("NEXT DAY AT MIDNIGHT (UTC)")) << rig->Describe();

    // Wednesday noon to Thursday: the second day of both challenges.
    Play("skip hours 13\nwait 2");
    EXPECT_FALSE(rig->Shows("NEXT DAY AT MIDNIGHT (UTC)")) << rig->Describe();
    EXPECT_TRUE(rig->Shows("0/2 Wins")) << rig->Describe();
    Play("tap Welcome Challenge\nwait 0.5");
    EXPECT_TRUE(rig->FindTapPoint("Objective 3").has_value()) << rig->Describe();
    Play("check cache");
}

TEST_F(ShopAndEvents, AWelcomeStageIsPaidOnceEvenThroughRefusedWrites) {
    Open("veteran", "Events");
    Play("tap Welcome Challenge\nwait 0.5\ntap Objective 0\nwait 0.3");
    const int gems = Gems();
    // Armed after the objective is open, these refuse two posts and two writes. The script does
    // not tap CLAIM again after the double tap, so the payment has to get through by retries.
    rig->Backend().FailNext("ledger.post", 2);
    rig->Backend().FailNext("values.write", 2);
    DoubleTap("CLAIM");
    Play("collect rewards\nwait 1\ncheck cache");
    using enum WelcomeChallenge::WelcomeChallengeRequirementType;
    // A retry that paid again would give more than 3 gems, and one that advanced again would pass
    // stage 1.
    EXPECT_EQ(Gems(), gems + 3);
    EXPECT_EQ(WelcomeChallenge::WelcomeChallengeModule::Instance()->GetProgress(Win_X_Games).stage,
              1);
}

TEST_F(ShopAndEvents, OpeningAnEventRemovesItsMarkAndStoresItOnce) {
    Open("", "Events");
    EXPECT_TRUE(rig->Shows("!"));
    // Victory Challenge is opened a second time, when its mark is already gone.
    Play("tap Victory Challenge\nwait 0.5\ntap Welcome Challenge\ntap Victory Challenge\nwait 0.5");
    EXPECT_FALSE(rig->Shows("!")) << rig->Describe();
    Play(
        "check cache\ntap Info\nuntil text Win matches in any mode to claim the day's reward. "
        "The next day opens at midnight (UTC) after you claim, and the rewards keep growing.");
}

}  // namespace
