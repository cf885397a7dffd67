#include "backend/backend_cache.h"
#include "backend/shop/daily_deal_roller.h"
#include "backend/viewers/user_balance_viewer.h"
#include "meta/rewards/collect_reward_page.h"
#include "support/account_test.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using Balance = BackendSystem::UserBalanceViewer;

class Shop : public AccountTest {
protected:
    void SetUp() override {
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
        EXPECT_EQ(outcomes.size(), 1U) << key;
        return outcomes.at(0);
    }

    /// Makes this today's only deal, with the key "deal".
    static void Offer(const char* valueType, const char* costType = "Coin") {
        DailyDeals& deals = *BackendSystem::Cache().dailyDeals;
        deals.shopDailyItems = {{.key = "deal",
                                 .cost = costType == std::string("Free") ? "0" : "40",
                                 .cost_type = costType,
                                 .value = "25",
                                 .value_type = valueType}};
        deals.hasPurchased = {false};
    }
};

TEST_F(Shop, APackIsOneTransactionThatTheRewardPageMustNotRepeat) {
    rig->Backend().FailNext("ledger.post");
    EXPECT_NE(Buy("Coin600"), "ok");
    EXPECT_FALSE(CollectRewardPage::s_dontModifyCurrencyTrigger);

    EXPECT_EQ(Buy("Coin600"), "ok");
    EXPECT_TRUE(CollectRewardPage::s_dontModifyCurrencyTrigger);
    EXPECT_EQ(Stored()
                  .Ask("ledger.history", "{'limit': 0, 'offset': 0}")["history"]
                  .AsList()
                  .back()["TxData"],
              Json("{'Gem': -80, 'Coin': 600}"));
    ExpectCacheEqualsFreshLogin();

    EXPECT_FALSE(BackendSystem::HasSufficientResources("Coin3900"));
    EXPECT_EQ(Buy("Coin3900"), "Insufficient Resources - type: Gem owned: 420 required: 490");
}

TEST_F(Shop, AChestIsChargedStoredAndShownButLeftOutOfTheCache) {
    rig->Backend().FailNext("values.write", 2);
    ASSERT_EQ(Buy("ChestT3"), "ok");

    EXPECT_EQ(Balance::GetGemCount(), 360);
    EXPECT_EQ(CollectRewardPage::s_chestTier, 3);
    EXPECT_TRUE(Scenes::IsLoaded(CollectRewardPage::S_SCENE_NAME));
    int shards = 0;
    for (const GachaItem& item : CollectRewardPage::items) {
        shards += item.type == GachaItemType::Shards && item.character == "Tumbo" ? item.amount : 0;
    }
    ASSERT_GT(shards, 0);
    EXPECT_EQ(BackendSystem::GetCharacter("Tumbo").exp, 0);
    LogIn(*rig);
    EXPECT_EQ(BackendSystem::GetCharacter("Tumbo").exp, shards);
}

TEST_F(Shop, AChestWhoseReadsAllFailReportsOneFailure) {
    rig->Backend().FailNext("game.read", 2);
    rig->Backend().FailNext("values.read");
    EXPECT_NE(Buy("ChestT2"), "ok");
}

TEST_F(Shop, EachKindOfDealIsStoredAndSoldOnce) {
    const std::pair<const char*, const char*> deals[] = {{"Power_Tumbo", "Coin"},
                                                         {"Skin_Pharaoh Tumbo", "Coin"},
                                                         {"Emote_Cool", "Coin"},
                                                         {"Coin", "Free"}};
    for (const auto& [valueType, costType] : deals) {
        Offer(valueType, costType);
        EXPECT_EQ(Buy("deal"), "ok") << valueType;
        LogIn(*rig);
        EXPECT_EQ(Buy("deal"), "Item has been purchased: deal");
    }
    EXPECT_EQ(Balance::GetCoinCount(), 1000 - 3 * 40 + 25);
    EXPECT_EQ(BackendSystem::GetCharacter("Tumbo").exp, 25);
    EXPECT_TRUE(BackendSystem::UserSkins().IsOwn("Pharaoh Tumbo"));
    EXPECT_THAT(BackendSystem::userEmotes().own, testing::Contains("Cool"));

    Offer("ChestT1", "Free");
    EXPECT_EQ(Buy("deal"), "ok");
    EXPECT_EQ(CollectRewardPage::s_chestTier, 1);
}

TEST_F(Shop, ASkinIsGrantedEvenIfItsRecordCannotBeReadFirst) {
    Offer("Skin_Pharaoh Tumbo");
    rig->Backend().FailNext("values.read");
    ASSERT_EQ(Buy("deal"), "ok");
    // As the reward page does.
    BackendSystem::AddUserSkinOwn("Pharaoh Tumbo");
    ExpectCacheEqualsFreshLogin();
}

TEST_F(Shop, ADealThatCanGrantNothingIsNotCharged) {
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
    EXPECT_EQ(today["Date"], "04/03/2026");
    LogIn(*rig);
    EXPECT_EQ(BackendSystem::GetDailyDeals()->ToBundle(), today);

    rig->SkipTime(24h);
    LogIn(*rig);
    EXPECT_EQ(Buy("freeCoins0"), "ok");

    LogInWith("USER_DAILY_DEALS", "'unreadable'");
    EXPECT_TRUE(BackendSystem::HasSufficientResources("freeCoins0"));
    LogInWith("USER_DAILY_DEALS", "{'Date': '05/03/2026', 'shopDailyItems': [{'key': 'a'}]}");
    EXPECT_FALSE(BackendSystem::GetHasPurchased("a"));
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
    std::set<std::string> names;
    for (const ShopItem& deal :
         DailyDealRoller(player, game).RandomiseDailyItems(std::chrono::Sunday)) {
        deals.push_back(deal.key + " " + deal.value + " for " + deal.cost);
        names.insert(deal.value_type);
    }
    EXPECT_THAT(deals, ElementsAre("p0 5 for 12", "p1 5 for 12", "s0  for 80", "e0  for 9"));
    EXPECT_THAT(names, ElementsAre("Emote_Wink", "Power_Blue", "Power_Tumbo", "Skin_Hat"));
}

}  // namespace
