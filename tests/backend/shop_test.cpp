/*
 * Tests buying from the shop, from the charge through the stored grant to the page that shows the
 * reward, and how daily deals are rolled and remembered. `Buy` runs one purchase to its end and
 * returns the outcome; `Offer` first replaces the cached deals of the day where a test needs a
 * certain one. A purchase can leave its traces in the stored account, in the cache and in the
 * static fields of `CollectRewardPage`, and the three need not agree until the next login.
 * `DailyDeals` and `DailyDealRoller` are also tested alone, without a backend.
 */
#include "backend/backend_cache.h"
#include "backend/shop/daily_deal_roller.h"
#include "backend/viewers/user_balance_viewer.h"
#include "engine/core/enum_names.h"
#include "meta/rewards/collect_reward_page.h"
#include "support/account_test.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using Balance = BackendSystem::UserBalanceViewer;

class Shop : public AccountTest {
protected:
    void SetUp() override {
        // The base comes first because the transaction needs its account. The amounts fill the
        // starting balance up to round numbers: 1000 coins and 500 gems, on which the sums in the
        // tests rest.
        AccountTest::SetUp();
        BackendSystem::MakeTranscation(Json("{'Coin': 900, 'Gem': 480}"), "", {}, {});
        Settle();
    }

    /// "ok", or why not.
    std::string Buy(const std::string& key) {
        std::vector<std::string> outcomes;
        BackendSystem::PurchaseFromShop(
            key, {Owner::App(), [&](const Bundle&) { outcomes.emplace_back("ok"); }},
            {Owner::App(), [&](const CloudError& it) { outcomes.push_back(it.information); }});
        Settle();
        // Exactly one of the two callbacks may run, and only once. A purchase that reports twice
        // or not at all fails here, in whichever test made it.
        EXPECT_EQ(outcomes.size(), 1U) << key;
        return outcomes.at(0);
    }

    /// Makes this today's only deal, with the key "deal".
    static void Offer(const char* valueType, const char* costType = "Coin", const char* name = "") {
        // Writes to the cached deals, which must exist already, and not to the store.
        // `hasPurchased` runs parallel to `shopDailyItems`, so one deal needs one flag.
        DailyDeals& deals = *BackendSystem::Cache().dailyDeals;
        deals.shopDailyItems = {{.key = "deal",
                                 .name = name,
                                 .cost = costType == std::string("Free") ? "0" : "40",
                                 .cost_type = costType,
                                 .value = "25",
                                 .value_type = valueType}};
        deals.hasPurchased = {false};
    }
};

TEST_F(Shop, APackIsOneTransactionThatTheRewardPageMustNotRepeat) {
    // The failed post must leave the flag down, or the reward page would later hold back currency
    // that was never posted.
    rig->Backend().FailNext("ledger.post");
    EXPECT_NE(Buy("Coin600"), "ok");
    EXPECT_FALSE(CollectRewardPage::s_dontModifyCurrencyTrigger);

    EXPECT_EQ(Buy("Coin600"), "ok");
    // The 600 coins are in the ledger already, in the same entry as the 80 gems paid; the flag
    // keeps the reward page from adding them again.
    EXPECT_TRUE(CollectRewardPage::s_dontModifyCurrencyTrigger);
    EXPECT_EQ(Stored()
                  .Ask("ledger.history", "{'limit': 0, 'offset': 0}")["history"]
                  .AsList()
                  .back()["TxData"],
              Json("{'Gem': -80, 'Coin': 600}"));
    ExpectCacheEqualsFreshLogin();

    // 500 − 80 leaves 420 gems, short of the 490 that this pack costs.
    EXPECT_FALSE(BackendSystem::HasSufficientResources("Coin3900"));
    EXPECT_EQ(Buy("Coin3900"), "Insufficient Resources - type: Gem owned: 420 required: 490");
}

TEST_F(Shop, AChestIsChargedStoredAndShownButLeftOutOfTheCache) {
    // Two failed writes in a row are made good by retries, as the purchase still ends in "ok".
    rig->Backend().FailNext("values.write", 2);
    ASSERT_EQ(Buy("ChestT3"), "ok");

    EXPECT_EQ(Balance::GetGemCount(), 360);
    EXPECT_EQ(CollectRewardPage::s_chestTier, 3);
    EXPECT_TRUE(Scenes::IsLoaded(CollectRewardPage::S_SCENE_NAME));
    // Adds up Tumbo's shards over the items shown, to compare the page with the store. A sum of 0
    // would let the last check pass without any grant, hence the assertion.
    int shards = 0;
    for (const GachaItem& item : CollectRewardPage::items) {
        shards += item.type == GachaItemType::Shards && item.character == "Tumbo" ? item.amount : 0;
    }
    ASSERT_GT(shards, 0);
    // The cache still reads 0 after the purchase; the shards appear with the next login, which
    // reads the stored record.
    EXPECT_EQ(BackendSystem::GetCharacter("Tumbo").exp, 0);
    LogIn(*rig);
    EXPECT_EQ(BackendSystem::GetCharacter("Tumbo").exp, shards);
}

TEST_F(Shop, AChestWhoseReadsAllFailReportsOneFailure) {
    // Several reads fail for the one purchase, and `Buy` checks that only a single outcome is
    // reported.
    rig->Backend().FailNext("game.read", 2);
    rig->Backend().FailNext("values.read");
    EXPECT_NE(Buy("ChestT2"), "ok");
}

// A deal bought already is refused by the name that its card shows, not by its key.
TEST_F(Shop, EachKindOfDealIsStoredAndSoldOnce) {
    const struct {
        const char* valueType;
        const char* costType;
        const char* name;
        const char* shown;
    } deals[] = {{"Power_Tumbo", "Coin", "Tumbo", "Tumbo"},
                 {"Skin_Pharaoh Tumbo", "Coin", "Pharaoh Tumbo", "Pharaoh Tumbo"},
                 {"Emote_Cool", "Coin", "Cool", "Cool"},
                 {"Coin", "Free", "25", "25 Coins"}};
    // The login between the two purchases loads the deals again, so the refusal rests on what the
    // first purchase stored. A flag kept only in the cache would be lost here.
    for (const auto& [valueType, costType, name, shown] : deals) {
        Offer(valueType, costType, name);
        EXPECT_EQ(Buy("deal"), "ok") << valueType;
        LogIn(*rig);
        EXPECT_EQ(Buy("deal"), std::string("Item has been purchased: ") + shown);
    }
    // Three deals cost 40 coins each, and the free one pays 25: 1000 − 120 + 25 is 905.
    EXPECT_EQ(Balance::GetCoinCount(), 1000 - 3 * 40 + 25);
    EXPECT_EQ(BackendSystem::GetCharacter("Tumbo").exp, 25);
    EXPECT_TRUE(BackendSystem::UserSkins().IsOwn("Pharaoh Tumbo"));
    EXPECT_THAT(BackendSystem::userEmotes().own, testing::Contains("Cool"));

    Offer("ChestT1", "Free");
    EXPECT_EQ(Buy("deal"), "ok");
    EXPECT_EQ(CollectRewardPage::s_chestTier, 1);
}

TEST_F(Shop, ASkinIsGrantedEvenIfItsRecordCannotBeReadFirst) {
    // The purchase grants the skin although the read of its record fails. The second grant below
    // must then change nothing, or the cache would differ from the store.
    Offer("Skin_Pharaoh Tumbo");
    rig->Backend().FailNext("values.read");
    ASSERT_EQ(Buy("deal"), "ok");
    // As the reward page does.
    BackendSystem::AddUserSkinOwn("Pharaoh Tumbo");
    ExpectCacheEqualsFreshLogin();
}

TEST_F(Shop, ADealThatCanGrantNothingIsNotCharged) {
    // Owned beforehand, so that the last two deals in the list have nothing left to give. Among
    // the others, `Chestnut` merely begins like a chest, and Boo is a character that the account
    // lacks.
    BackendSystem::AddUserSkinOwn("Pharaoh Tumbo");
    BackendSystem::AddUserEmotesOwn("Cool");
    for (const char* valueType :
         {"", "T2", "Gem", "Chestnut", "Power_Boo", "Skin_Pharaoh Tumbo", "Emote_Cool"}) {
        Offer(valueType);
        EXPECT_NE(Buy("deal"), "ok") << valueType;
    }
    EXPECT_NE(Buy("no such item"), "ok");
    EXPECT_EQ(Stored().Coins(), 1000);
}

TEST_F(Shop, DealsLastForTheirDayAndAreThenRolledAgain) {
    ASSERT_EQ(Buy("freeCoins0"), "ok");
    const Bundle today = BackendSystem::GetDailyDeals()->ToBundle();
    // Dates are written day first: this is 4 March, and the day after it is 05/03/2026.
    EXPECT_EQ(today["Date"], "04/03/2026");
    LogIn(*rig);
    // `today` was taken after the purchase, so equality shows that a second login on the same day
    // neither rolls the deals anew nor forgets the claim.
    EXPECT_EQ(BackendSystem::GetDailyDeals()->ToBundle(), today);

    rig->SkipTime(24h);
    LogIn(*rig);
    EXPECT_EQ(Buy("freeCoins0"), "ok");

    // A record that cannot be read gives way to new deals, so the free coins are on offer again.
    LogInWith("USER_DAILY_DEALS", "'unreadable'");
    EXPECT_TRUE(BackendSystem::HasSufficientResources("freeCoins0"));
    // The clock stands at 5 March by now, so this record counts as today's. It has no
    // `hasPurchased`, and its item reads as not bought.
    LogInWith("USER_DAILY_DEALS", "{'Date': '05/03/2026', 'shopDailyItems': [{'key': 'a'}]}");
    EXPECT_FALSE(BackendSystem::GetHasPurchased("a"));
}

TEST_F(Shop, ADayKeepsItsClaimsWhicheverWayTheClockIsTurned) {
    // Five launches with the device's clock turned back and forth across a midnight.
    const DateTime start = Clock::UtcNow();
    std::vector<std::string> claims;
    for (const TimeSpan shift : {0h, 24h, 0h, 24h, 0h}) {
        // The shift is added to the fixed `start`, not to the running clock, so 0h leads back to
        // the first day after each turn forward.
        Clock::Use({[=] { return start + shift; }, [] { return TimeSpan(0); }});
        LogIn(*rig);
        claims.push_back(BackendSystem::GetDailyDeals()->Date + " " + Buy("freeCoins0"));
    }
    const auto bought = [](const char* day) {
        return testing::MatchesRegex(std::string(day) + " Item has been purchased: [0-9]+ Coins");
    };
    // Each of the two days gives its free coins once; every later visit to either day finds the
    // claim still there.
    EXPECT_THAT(claims, ElementsAre("04/03/2026 ok", "05/03/2026 ok", bought("04/03/2026"),
                                    bought("05/03/2026"), bought("04/03/2026")));
    ExpectCacheEqualsFreshLogin();
}

TEST_F(Shop, DealsStoredBeforeDaysWereKeptStillCountAsTheirDay) {
    // This record has no `earlierDays`. One day on, it has moved into that list itself with its
    // claim, and the fields that its item lacked are written as null.
    LogInWith("USER_DAILY_DEALS",
              "{'Date': '04/03/2026', 'shopDailyItems': [{'key': 'a'}], 'hasPurchased': [true]}");
    EXPECT_TRUE(BackendSystem::GetHasPurchased("a"));
    rig->SkipTime(24h);
    LogIn(*rig);
    EXPECT_EQ(Stored().Value("USER_DAILY_DEALS")["earlierDays"].AsList().at(0),
              Json("{'Date': '04/03/2026', 'shopDailyItems': [{'key': 'a', 'category': null, "
                   "'name': null, 'cost': null, 'cost_type': null, 'value': null, "
                   "'value_type': null}], 'hasPurchased': [true]}"));
}

/// The deals of each day, as a day-first date, rolled in this order; "?" asks what the record
/// would do with a day.
std::string DaysAfter(std::initializer_list<const char*> days) {
    DailyDeals deals;
    std::string answers;
    for (std::string day : days) {
        const bool isQuestion = day.starts_with('?');
        day.erase(0, isQuestion ? 1 : 0);
        const DailyDeals::Day found = deals.Find(day);
        // A question only reports what `Find` answers. Otherwise the answer decides: a kept day is
        // brought back, a new one is begun, and a current or forgotten one changes nothing.
        if (isQuestion) {
            answers += std::string(EnumName(found)) + " ";
        } else if (found == DailyDeals::Day::Kept) {
            deals.BringBack(day);
        } else if (found == DailyDeals::Day::New) {
            deals.Begin({.Date = day, .shopDailyItems = {{.key = day}}, .hasPurchased = {true}});
        }
    }
    EXPECT_LE(deals.earlierDays.size(), DailyDeals::kEarlierDaysKept);
    return answers + "current " + deals.Date + " forgotten " + deals.forgottenUpTo;
}

// In the first case the last day is current, the seven before it are kept and 01/03 is forgotten.
// 28/02 was never rolled but lies before the forgotten day, so it counts as forgotten too; as text
// it would sort after 01/03, so days have to be compared as dates. In the last case, dropping the
// unreadable day leaves `forgottenUpTo` empty, so no real day is shut out by it.
TEST(DailyDeals, ADayOnceRolledIsKeptOrNeverRolledAgain) {
    // Eight days, one after another: the first is forgotten, and so is every day before it.
    EXPECT_EQ(DaysAfter({"01/03/2026", "02/03/2026", "03/03/2026", "04/03/2026", "05/03/2026",
                         "06/03/2026", "07/03/2026", "08/03/2026", "09/03/2026", "?01/03/2026",
                         "?28/02/2026", "?02/03/2026", "?10/03/2026", "?09/03/2026"}),
              "Forgotten Forgotten Kept New Current current 09/03/2026 forgotten 01/03/2026");
    // A clock turned back finds the day that it left, which keeps its purchase.
    EXPECT_EQ(DaysAfter({"04/03/2026", "05/03/2026", "04/03/2026", "?05/03/2026", "?03/03/2026"}),
              "Kept New current 04/03/2026 forgotten ");
    // One launch years ahead takes nothing away from today: only the oldest days are forgotten.
    EXPECT_EQ(DaysAfter({"04/03/2026", "04/03/2031", "05/03/2026", "?04/03/2026", "?04/03/2031"}),
              "Kept Kept current 05/03/2026 forgotten ");
    // A day that cannot be read goes first.
    EXPECT_EQ(DaysAfter({"rubbish", "01/03/2026", "02/03/2026", "03/03/2026", "04/03/2026",
                         "05/03/2026", "06/03/2026", "07/03/2026", "08/03/2026", "?rubbish"}),
              "New current 08/03/2026 forgotten ");
}

TEST(DailyDealRoller, OffersNothingTwiceAndNothingOwned) {
    const Bundle player = Json(R"({
        'USER_CHARACTERS': {'characters': [{'key': 'Tumbo'}, {'key': 'Blue'}]},
        'USER_SKINS': {'own': ['Owned']}})");
    const Bundle game = Json(R"({
        'GAME_SHOP_DAILY_ITEMS': {'shopDailyItems': [
            {'key': 'p', 'type': 'Power', 'amount': 3, 'time_frame': 'Weekday'},
            {'key': 's', 'type': 'Skin', 'amount': 3, 'time_frame': 'Sunday'},
            {'key': 'e', 'type': 'Emote', 'amount': 3, 'time_frame': 'Everyday'},
            {'key': 'saturday', 'type': 'CoinFree', 'amount': 1, 'time_frame': 'Weekend'},
            {'key': 'veteran', 'type': 'CoinFree', 'amount': 1, 'time_frame': 'Everyday', 'characters_required': 3},
            {'key': 'unpriced', 'type': 'T2', 'amount': 1, 'time_frame': 'Everyday'},
            {'key': 'unknown', 'type': 'Hat', 'amount': 1, 'time_frame': 'Everyday'}]},
        'GAME_SHOP_RANDOM_ITEM_COSTS': {'shopRandomItemCosts': [
            {'type': 'Power', 'min_amount': 5, 'max_amount': 7, 'cost_type': 'Coin', 'cost': '2.5'},
            {'type': 'CoinFree'}, {'type': 'SkinT2', 'cost': '80'},
            {'type': 'EmoteT5', 'cost': '9'}, {'type': 'EmoteT6'}]},
        'GAME_SKINS': {'skins': [{'key': 'Owned', 'character': 'Blue', 'tier': 2},
                                 {'key': 'Hat', 'character': 'Blue', 'tier': 2},
                                 {'key': 'Sheet', 'character': 'Boo', 'tier': 2}]},
        'GAME_EMOTES': {'emotes': [{'key': 'Wink', 'tier': 5}, {'key': 'Crown', 'tier': 6}]}})");

    std::vector<std::string> deals;
    // A set, because the order in which the two characters come up is not fixed, while the keys,
    // values and costs are.
    std::set<std::string> names;
    for (const ShopItem& deal :
         DailyDealRoller(player, game).RandomiseDailyItems(std::chrono::Sunday)) {
        deals.push_back(deal.key + " " + deal.value + " for " + deal.cost);
        names.insert(deal.value_type);
    }
    // Power asks for three deals but the player has two characters, so two come, at 5 × 2.5 = 12.5
    // cut to 12. Hat is the one skin left, as Sheet belongs to Boo, whom the player lacks; Crown's
    // tier has no cost. On this Sunday the Weekday deal is rolled and the Weekend one is not, and
    // `veteran` needs a third character.
    EXPECT_THAT(deals, ElementsAre("p0 5 for 12", "p1 5 for 12", "s0  for 80", "e0  for 9"));
    EXPECT_THAT(names, ElementsAre("Emote_Wink", "Power_Blue", "Power_Tumbo", "Skin_Hat"));
}

}  // namespace
