#include "meta/rewards/collect_reward_page.h"

#include "backend/records/user_characters.h"
#include "backend/records/user_emotes.h"
#include "backend/records/user_game_modes.h"
#include "backend/records/user_skins.h"
#include "backend/viewers/user_balance_viewer.h"
#include "engine/scene/scenes.h"
#include "support/account_test.h"

namespace {

using Balance = BackendSystem::UserBalanceViewer;
using enum GachaItemType;

class CollectRewardPageTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        rig->OpenScene("UI Kit");
        coinsBefore = Balance::GetCoinCount();
    }
    void Tap(int times = 1) {
        for (int i = 0; i < times; ++i) {
            rig->Step(2);
            rig->TapAt({5, 5});
            rig->Step(2);
        }
    }
    static bool IsOpen() { return Scenes::IsLoaded(CollectRewardPage::S_SCENE_NAME); }
    int CoinsGained() const { return Balance::GetCoinCount() - coinsBefore; }

    int coinsBefore = 0;
};

TEST_F(CollectRewardPageTest, AChestOpensShowsEachItemAndAppliesThemAsItCloses) {
    int exits = 0;
    CollectRewardPage::Show(2,
                            {{.type = Coins, .amount = 75},
                             {.type = Shards, .character = "Tumbo", .amount = 12},
                             {.type = Unlock, .character = "Boo"}},
                            {Owner::App(), [&] { ++exits; }});
    rig->Wait(5);
    const auto& chests = FindFirst<CollectRewardPage>()->chestPage.tiers;
    EXPECT_TRUE(chests[2]->IsActive() && !chests[1]->IsActive() && !chests[3]->IsActive());

    Tap();
    rig->Wait(2.5);
    EXPECT_FALSE(rig->Shows("75"));
    rig->Wait(0.6);
    EXPECT_TRUE(rig->Shows("75") && rig->Shows("ITEMS LEFT"));

    Tap();
    rig->UntilText("0/26");
    rig->UntilText("12/26");
    Tap();
    rig->UntilText("BOO");
    EXPECT_FALSE(rig->Shows("ITEMS LEFT"));
    Tap();
    rig->UntilText("Boo");
    EXPECT_EQ(CoinsGained(), 0);

    Tap();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(CoinsGained(), 75);
    EXPECT_EQ(BackendSystem::GetCharacter("Tumbo").exp, 12);
    EXPECT_TRUE(BackendSystem::UserCharacters().HasCharacter("Boo"));
}

TEST_F(CollectRewardPageTest, AnUnknownItemStopsNeitherTheRevealNorTheOthers) {
    CollectRewardPage::Show(1, {{.type = NONE},
                                {.type = Skin, .value = "Pharaoh Tumbo"},
                                {.type = Emote, .value = "Wink"},
                                {.type = GameMode, .gameMode = "RPS Mode"}});
    // The second tap skips the opening.
    Tap(7);

    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(BackendSystem::UserSkins().IsOwn("Pharaoh Tumbo"));
    EXPECT_THAT(BackendSystem::userEmotes().own, testing::Contains("Wink"));
    EXPECT_TRUE(BackendSystem::UserGameModes().Has("RPS Mode"));
}

TEST_F(CollectRewardPageTest, RewardsThatOverlapTakeTurnsEachWithItsOwnFlags) {
    const std::vector<GachaItem> reward = {{.type = Coins, .amount = 10},
                                           {.type = Shards, .character = "Tumbo", .amount = 1}};
    CollectRewardPage::s_dontModifyUserValues = true;
    CollectRewardPage::Show(0, reward);
    CollectRewardPage::s_dontModifyCurrencyTrigger = true;
    CollectRewardPage::Show(0, reward);
    CollectRewardPage::Show(0, {});
    CollectRewardPage::Show(0, reward);

    for (const auto& [coins, exp] : {std::pair(0, 0), {0, 1}, {10, 2}}) {
        Tap(2);
        EXPECT_EQ(CoinsGained(), coins);
        EXPECT_EQ(BackendSystem::GetCharacter("Tumbo").exp, exp);
    }
    EXPECT_FALSE(IsOpen());
}

TEST_F(CollectRewardPageTest, ARewardIsKeptWhenAnotherScreenTakesOver) {
    CollectRewardPage::Show(3, {{.type = Coins, .amount = 40}});
    rig->Wait(1);
    rig->OpenScene("UI Kit");
    EXPECT_EQ(CoinsGained(), 40);

    // Nor do the samples of a page opened by itself ever reach the cache.
    rig->AddScene(CollectRewardPage::S_SCENE_NAME);
    Tap(4);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(CoinsGained(), 40);
}

TEST(RewardTypes, OnlyTheBackendsOwnSpellingsAreKnown) {
    using enum GachaItemType;
    const std::pair<const char*, GachaItemType> spellings[] = {
        {"Unlock", Unlock},      {"Shards", Shards}, {"Coins", Coins},   {"Coin", Coins},
        {"Game Mode", GameMode}, {"Skin", Skin},     {"Gem", Gems},      {"Emote", Emote},
        {"Gems", NONE},          {"coins", NONE},    {"GameMode", NONE}, {"", NONE}};
    for (const auto& [text, type] : spellings) {
        EXPECT_EQ(CollectReward::Parser::GetType(text), type) << text;
    }
}

}  // namespace
