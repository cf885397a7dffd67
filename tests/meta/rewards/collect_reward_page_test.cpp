/*
 * Opens the reward page on lists of items, taps through it and compares the account before and
 * after. A reward with a chest goes through the opening, its items one by one and a summary, and
 * the items reach the account as the page closes. Rewards that are shown while another is open
 * wait for their turn. The static flags are set just before the call to Show that they are meant
 * for.
 */
#include "meta/rewards/collect_reward_page.h"

#include "backend/records/user_characters.h"
#include "backend/records/user_emotes.h"
#include "backend/records/user_game_modes.h"
#include "backend/records/user_skins.h"
#include "backend/viewers/user_balance_viewer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/character_entries.h"
#include "support/account_test.h"

namespace {

using Balance = BackendSystem::UserBalanceViewer;
using enum GachaItemType;

class CollectRewardPageTest : public AccountTest {
protected:
    // The base class has to set up first, as it provides the rig. The coins are read last, so that
    // tests can speak of coins gained whatever the account starts with.
    void SetUp() override {
        AccountTest::SetUp();
        rig->OpenScene("UI Kit");
        coinsBefore = Balance::GetCoinCount();
    }
    // The steps on both sides of a tap let the page take in one tap before the next arrives. The
    // point lies in the corner of the screen, so the tap reaches the page itself and not one of
    // its buttons.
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
    // The first argument picks the chest: with 2, the chest at index 2 must be visible and its
    // neighbours hidden.
    CollectRewardPage::Show(2,
                            {{.type = Coins, .amount = 75},
                             {.type = Shards, .character = "Tumbo", .amount = 12},
                             {.type = Unlock, .character = "Boo"}},
                            {Owner::App(), [&] { ++exits; }});
    rig->Wait(5);
    const auto& chests = FindFirst<CollectRewardPage>()->chestPage.tiers;
    EXPECT_TRUE(chests[2]->IsActive() && !chests[1]->IsActive() && !chests[3]->IsActive());

    Tap();
    // The opening ends between 2.5 and 3.1 seconds after the tap, so the first item is still
    // hidden here and visible 0.6 seconds later.
    rig->Wait(2.5);
    EXPECT_FALSE(rig->Shows("75"));
    rig->Wait(0.6);
    EXPECT_TRUE(rig->Shows("75") && rig->Shows("ITEMS LEFT"));

    Tap();
    // The bar for the shards must be seen at its old value before it reaches the new one.
    rig->UntilText("0/26");
    rig->UntilText("12/26");
    Tap();
    rig->UntilText("BOO");
    // The hero is the last of the three items, so nothing is left to announce.
    EXPECT_FALSE(rig->Shows("ITEMS LEFT"));
    Tap();
    rig->UntilText("Boo");
    // By now everything has been shown and still nothing is credited; that happens with the tap
    // that closes the page.
    EXPECT_EQ(CoinsGained(), 0);

    Tap();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(CoinsGained(), 75);
    EXPECT_EQ(BackendSystem::GetCharacter("Tumbo").exp, 12);
    EXPECT_TRUE(BackendSystem::UserCharacters().HasCharacter("Boo"));
}

TEST_F(CollectRewardPageTest, AnUnknownItemStopsNeitherTheRevealNorTheOthers) {
    // The unknown item comes first, so that everything after it depends on the page getting past
    // it.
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

TEST_F(CollectRewardPageTest, TheSummaryShowsWhatEachItemIsAndCallsOnlyAHeroNew) {
    CollectRewardPage::Show(1, {{.type = Unlock, .character = "Boo"},
                                {.type = Shards, .character = "Tumbo", .amount = 5},
                                {.type = Coins, .amount = 7},
                                {.type = Gems, .amount = 9},
                                {.type = Emote, .value = "Wink"},
                                {.type = Skin, .value = "Pharaoh Tumbo"},
                                {.type = GameMode, .gameMode = "RPS Mode"}});
    // The second tap skips the opening, and each after it shows the next item.
    Tap(9);
    rig->UntilText("YOU GOT");
    rig->Wait(1.5);
    // The cards that showed the emote and the skin still hold their pictures.
    const CollectRewardPage& page = *FindFirst<CollectRewardPage>();
    const std::vector<Ref<Entity>> rows = page.summaryPage.parent->Children();
    // Seven items make six rows, as the game mode gets none. An empty picture means that the test
    // has no exact one to compare with, and asks just for some picture that is not the
    // placeholder.
    const std::tuple<std::string, std::string, Ref<Sprite>> expected[] = {
        {"NEW!", "Boo", page.characterEntries->GetEntry("Boo").orbPortrait},
        {"SHARDS", "5", page.characterEntries->GetEntry("Tumbo").orbPortrait},
        {"COINS", "7", nullptr},
        {"GEMS", "9", nullptr},
        {"EMOTE", "Wink", page.emotePage->image->sprite},
        {"SKIN", "Pharaoh Tumbo", page.skinPage->image->sprite},
    };
    // This has to stop the test, because the loop uses the row's index on the expected list and
    // would run past its end if there were more rows.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [title, caption, picture] = expected[i];
        const Ref<Entity>& row = rows[i];
        EXPECT_TRUE(row->IsActive()) << title;
        EXPECT_THAT(row->Find("Title")->Get<Label>()->Text(), testing::EndsWith(title));
        EXPECT_EQ(row->Get<SummaryCell>()->text->Text(), caption);
        const Ref<Sprite> shown = row->Find("Picture")->Get<Image>()->sprite;
        EXPECT_TRUE(shown) << title;
        EXPECT_NE(shown, page.gameMode_placeHolder) << title << " shows what was won";
        if (picture) {
            EXPECT_EQ(shown, picture) << title;
        }
    }
}

// The first reward carries the flag against any change, the second the one against currency, and
// the last carries none. The test never resets a flag, so each Show must take it along and clear
// it.
TEST_F(CollectRewardPageTest, RewardsThatOverlapTakeTurnsEachWithItsOwnFlags) {
    const std::vector<GachaItem> reward = {{.type = Coins, .amount = 10},
                                           {.type = Shards, .character = "Tumbo", .amount = 1}};
    CollectRewardPage::s_dontModifyUserValues = true;
    CollectRewardPage::Show(0, reward);
    CollectRewardPage::s_dontModifyCurrencyTrigger = true;
    CollectRewardPage::Show(0, reward);
    // An empty reward must not take a turn: the loop below goes through three rewards for four
    // calls.
    CollectRewardPage::Show(0, {});
    CollectRewardPage::Show(0, reward);

    // The first reward changes nothing, the second adds its 1 shard but no coins, and the third
    // adds 10 coins and another shard.
    for (const auto& [coins, exp] : {std::pair(0, 0), {0, 1}, {10, 2}}) {
        Tap(2);
        EXPECT_EQ(CoinsGained(), coins);
        EXPECT_EQ(BackendSystem::GetCharacter("Tumbo").exp, exp);
    }
    EXPECT_FALSE(IsOpen());
}

TEST_F(CollectRewardPageTest, ARewardIsKeptWhenAnotherScreenTakesOver) {
    CollectRewardPage::Show(3, {{.type = Coins, .amount = 40}});
    // No tap has been made, so the chest is still closed when the other scene replaces the page.
    rig->Wait(1);
    rig->OpenScene("UI Kit");
    EXPECT_EQ(CoinsGained(), 40);

    // Nor do the samples of a page opened by itself ever reach the cache.
    rig->AddScene(CollectRewardPage::S_SCENE_NAME);
    Tap(4);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(CoinsGained(), 40);
}

// The parser compares the text exactly, case included. Coins are known in singular and plural,
// gems just as "Gem", and the game mode with a space; anything else listed here gives NONE, which
// differs from how the enum itself is spelled.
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
