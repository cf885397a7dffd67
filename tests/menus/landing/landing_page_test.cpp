/*
 * Drives the landing page of a logged-in account through earned coins, a mission reward and the
 * end of the weekend event. Pages pass amounts that are still to be shown through static state,
 * such as LandingHandover::CoinsEarned, so the tests set or read it around scene changes. SetUp
 * only launches and logs in, which leaves each test to prepare its records before it opens the
 * landing page.
 */
#include "menus/landing/landing_page.h"
#include "backend/records/user_game_modes.h"
#include "backend/viewers/user_balance_viewer.h"
#include "backend/viewers/user_season_viewer.h"
#include "engine/core/dates.h"
#include "engine/ui/label.h"
#include "foundation/game_globals.h"
#include "foundation/scene_names.h"
#include "meta/shop/user_coin_text.h"
#include "rig/prepared_account.h"
#include "support/account_test.h"

namespace {

using Landing::LandingPage;

/// A player who has chosen a name and played a few matches.
class LandingPageTest : public AccountTest {
protected:
    void SetUp() override {
        Launch({.firstScene = ""});
        PrepareAccount(*rig);
        LogIn(*rig);
    }

    // std::stoi throws when the text does not begin with a number, so a blank coin label fails the
    // test instead of reading as zero.
    static int CoinsShown() { return std::stoi(UserCoinText::instance->ui->Text()); }
};

TEST_F(LandingPageTest, CoinsEarnedFlyInOneByOneAndTheRestWaitsForTheNextVisit) {
    const int balance = BackendSystem::UserBalanceViewer::GetCoinCount();
    // Only the display lags behind: the balance holds these 25 coins already, so the label starts
    // at balance - 25 and climbs.
    LandingHandover::CoinsEarned = 25;
    rig->OpenScene(SceneNames::LANDING_PAGE);
    EXPECT_EQ(CoinsShown(), balance - 25);

    // Leaving on the way keeps what is still in the air for the next landing page.
    rig->Wait(1.2);
    EXPECT_GT(CoinsShown(), balance - 25);
    Play("tap Mode/Face\nuntil scene Select Game Mode");
    const int left = LandingHandover::CoinsEarned;
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 25);

    Play("tap Back\nuntil scene Landing Page");
    EXPECT_EQ(CoinsShown(), balance - left);
    rig->Wait(3);
    EXPECT_EQ(CoinsShown(), balance);
    EXPECT_EQ(LandingHandover::CoinsEarned, 0);
}

TEST_F(LandingPageTest, AMissionRewardPaysOnceAndLeavingMidFlightLeavesNothingHeldBack) {
    LogInWith("USER_GAMEMODEPROGRESSION", "{'orbRush': [3, 0], 'battleRoyale': [0]}");
    // Read before the page opens, because opening it brings the reward of 100 that is measured
    // from here.
    const int points = BackendSystem::UserSeasonViewer::GetCurrentUserSeasonPoints();
    rig->OpenScene(SceneNames::LANDING_PAGE);
    Play("until text MISSION COMPLETE!\nuntil text Collect 3 Candies\ntap OK\nwait 0.9");
    EXPECT_GT(LandingPage::s_gameModeProgressionSeasonPoints, 0);
    Play("tap Mode/Face\nuntil scene Select Game Mode");
    EXPECT_EQ(LandingPage::s_gameModeProgressionSeasonPoints, 0);
    EXPECT_EQ(BackendSystem::UserSeasonViewer::GetCurrentUserSeasonPoints(), points + 100);

    Play("tap Back\nuntil scene Landing Page\nwait 2");
    EXPECT_FALSE(rig->Shows("MISSION COMPLETE!"));
    ExpectCacheEqualsFreshLogin();
}

TEST_F(LandingPageTest, TheWeekendEventEndsOnceWhenMondayComes) {
    rig.reset();
    Launch({.now = Dates::Parse("2026-03-08T23:59:00Z").value(), .firstScene = ""});
    PrepareAccount(*rig);
    LogIn(*rig);
    BackendSystem::UserGameModes().selected = GameModeKeys::PAYLOAD;
    int selections = 0;
    // Returning nullopt lets the request through, so this only counts the selections.
    rig->Backend().intercept = [&](const CloudRequest& request) -> std::optional<CloudError> {
        selections += request.operation == "batch.SelectGameMode" ? 1 : 0;
        return std::nullopt;
    };
    rig->OpenScene(SceneNames::LANDING_PAGE);
    Play("wait 1\nuntil text Map 2 : Maple Loop");
    EXPECT_EQ(GameGlobals::mapID, 1);

    // 0.02 hours are 72 seconds, which crosses the minute left before Monday. The wait after OK
    // gives a second message or selection time to appear.
    Play("skip hours 0.02\nuntil text SPECIAL EVENT HAS ENDED!\ntap OK\nwait 3");
    EXPECT_EQ(BackendSystem::UserGameModes().selected, GameModeKeys::ORB_RUSH);
    EXPECT_TRUE(rig->Shows("ORB RUSH"));
    EXPECT_FALSE(rig->Shows("SPECIAL EVENT HAS ENDED!"));
    EXPECT_EQ(selections, 1);
}

}  // namespace
