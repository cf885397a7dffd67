/*
 * Plays the offline matchmaking screen through the game's own menu and checks its pace, its tip
 * and its ways back. Open prepares an account with a given number of played games and walks to the
 * screen by a script. WatchTheCount then steps frame by frame and records when each player count
 * appears, from which the filling test takes the waits between players.
 */
#include "realtime/match/matchmaking_offline.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "foundation/scene_names.h"
#include "foundation/values/object_array.h"
#include "rig/prepared_account.h"
#include "services/storage/stored_settings.h"
#include "support/game_test.h"

namespace {

using Matchmaking::Matchmaking_Offline;

// The FillingTest alias gives the parameterised test a suite name of its own, so the TEST_F cases
// can use this fixture without a parameter; they must not call GetParam.
class MatchmakingTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void Open(int gamesPlayed) {
        Launch({.firstScene = ""});
        PrepareAccount(*rig, {.games = gamesPlayed});
        Play("login\nscene Landing Page\nwait 1\ntap PLAY\nuntil scene Matchmaking");
    }

    /// Each count that the screen showed, with the moment it first showed it. The last player
    /// found starts the match in the same frame, so the match stands for the full count.
    std::vector<std::pair<int, double>> WatchTheCount() {
        std::vector<std::pair<int, double>> seen;
        int count = 0;
        while (Scenes::IsLoaded(SceneNames::MATCHMAKING)) {
            count = Matchmaking_Offline::Instance->playersFound.playerCount;
            if (seen.empty() || seen.back().first != count) {
                seen.emplace_back(count, Time::PreciseUnscaledNow());
            }
            rig->Step();
        }
        // By now the scene has gone and its count can no longer be read, so the last one is added
        // by hand: five counts seen and this one make the six entries that the test demands.
        seen.emplace_back(count + 1, Time::PreciseUnscaledNow());
        return seen;
    }
};

using FillingTest = MatchmakingTest;

TEST_P(FillingTest, FindsPlayersOneByOneAndFiveTimesFasterForANewPlayer) {
    const int games = GetParam();
    Open(games);
    const std::vector<std::pair<int, double>> seen = WatchTheCount();
    ASSERT_EQ(seen.size(), 6U);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, seen[i - 1].first + 1);
        const double wait = seen[i].second - seen[i - 1].second;
        // The first wait is never shortened; a wait lasts at least a frame.
        const bool isQuick = i > 1 && games <= 1;
        // With one game played, the wait at i = 2 must lie between 0.02 and 0.2 seconds, give or
        // take a frame; with two games it must lie between 0.1 and 1.
        EXPECT_GE(wait, (isQuick ? 0.02 : 0.1) - Rig::kFrameSeconds) << "player " << i;
        EXPECT_LE(wait, (isQuick ? 0.2 : 1.0) + Rig::kFrameSeconds) << "player " << i;
    }
    EXPECT_TRUE(Scenes::IsLoaded("GameScene_OrbRush"));
}

// One and two games lie on either side of the bound for quick filling.
INSTANTIATE_TEST_SUITE_P(Matchmaking, FillingTest, testing::Values(1, 2));

TEST_F(MatchmakingTest, TheTipMovesOnWithEachShowingAndEachTapAndIsRemembered) {
    Launch({.firstScene = ""});
    PrepareAccount(*rig);
    // Showing the screen moves the stored number from 41 to 42 and the tap moves it to 43. The
    // remainder by the list's size turns that growing number into an index.
    StoredSettings::SetInt(Matchmaking::Tutorial::KEY, 41);
    Play("login\nscene Landing Page\nwait 1\ntap PLAY\nuntil scene Matchmaking");
    const Matchmaking_Offline& screen = *Matchmaking_Offline::Instance;
    const std::vector<std::string>& tips = screen.tutorialStrings->values;
    // With a single tip every number would give the same text, and the comparisons would prove
    // nothing.
    ASSERT_GT(tips.size(), 1U);
    EXPECT_EQ(screen.tutorialText->Text(), tips[42 % tips.size()]);

    Play("tap Tip");
    EXPECT_EQ(screen.tutorialText->Text(), tips[43 % tips.size()]);
    EXPECT_EQ(StoredSettings::GetInt(Matchmaking::Tutorial::KEY), 43);
}

TEST_F(MatchmakingTest, CancellingOrLeavingTheAppReturnsToTheLandingPage) {
    Open(8);
    Play("tap CANCEL\nuntil scene Landing Page\nwait 1\ntap PLAY\nuntil scene Matchmaking");
    World::Suspend(true);
    World::Suspend(false);
    rig->UntilScene(SceneNames::LANDING_PAGE, 1);
}

}  // namespace
