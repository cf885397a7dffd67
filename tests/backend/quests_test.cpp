/*
 * Checks how a finished match moves quests and game mode missions on, what the counts of finished
 * quests show, and that rerolling and collecting leave the cache as a login would read it. Most
 * tests load made-up progress straight into the cache, process one invented match and look at what
 * advanced. The reroll test instead edits the stored record and logs in, because its calls go to
 * the backend.
 */
#include "backend/backend_cache.h"
#include "backend/controllers/user_game_mode_progression_controller.h"
#include "backend/controllers/user_quest_controller.h"
#include "backend/controllers/user_season_controller.h"
#include "backend/records/session_record.h"
#include "backend/viewers/user_game_mode_progression_viewer.h"
#include "backend/viewers/user_quest_viewer.h"
#include "backend/viewers/user_season_viewer.h"
#include "support/account_test.h"
#include "support/ensure_scene.h"

namespace {

using QuestController = BackendSystem::UserQuestController;
using QuestViewer = BackendSystem::UserQuestViewer;
using Missions = BackendSystem::UserGameModeProgressionController;

class Quests : public AccountTest {
protected:
    /// Against the built-in table: 7 knock-outs a day, and 3, 5 and 7 wins for the special steps.
    static void Deal(const char* group, const std::string& quests) {
        // Puts the built-in targets back, whatever table the login brought.
        BackendSystem::Cache().gameQuests = GameQuests();
        QuestController::Load(Json(std::string("{'USER_QUESTS': {'") + group +
                                   "': {'progresses': " + quests + "}}}"));
    }
};

TEST_F(Quests, AMatchAdvancesOnlyTheOpenQuestsThatItFits) {
    Deal("daily", R"([
        {'type': 'Knockout', 'category': 'Generic', 'points': 5},
        {'type': 'Knockout', 'category': 'Character', 'key': 'tumbo'},
        {'type': 'Knockout', 'category': 'GameMode', 'key': 'Payload'},
        {'type': 'Knockout', 'category': 'Generic', 'isCollected': true},
        {'type': 'Knockout', 'category': 'Generic', 'points': 7},
        {'type': 'Heal', 'category': 'Generic'},
        {'type': '42', 'category': 'Character', 'key': 'Tumbo'}])");

    // Two quests advance: the first, and the last, whose unknown type '42' is read as "Win". The
    // others stay: 'tumbo' differs in case from "Tumbo", the mode is not Payload, one is
    // collected, one already has its 7, and nobody healed.
    const auto advanced = QuestController::Process(
        {.character = "Tumbo", .gameMode = "Orb Rush", .placement = 1, .kills = 4});

    ASSERT_EQ(advanced.size(), 2U);
    // All 4 knock-outs count, 5 + 4 = 9, although the target is 7.
    EXPECT_EQ(advanced[0].progress.points, 9);
    EXPECT_EQ(advanced[0].progress.growth, 4);
    EXPECT_EQ(advanced[1].progress.type(), "Win");
    // The quests at 9 and at 7 points have reached the target and are not collected.
    EXPECT_EQ(QuestViewer::GetUncollected(), 2);
}

TEST_F(Quests, OneSpecialStepAdvancesAgainstTheCurrentTarget) {
    Deal("special", R"([{'type': 'Win', 'category': 'Generic', 'isCollected': true},
                        {'type': 'Win', 'category': 'Generic', 'points': 5},
                        {'type': 'Win', 'category': 'Generic', 'points': 1},
                        {'type': 'Win', 'category': 'Generic'}])");

    const auto advanced = QuestController::Process({.placement = 1});

    // The second step already has its 5 of 5 wins, so the match goes to the third, from 1 to 2,
    // and the fourth waits.
    ASSERT_EQ(advanced.size(), 1U);
    EXPECT_EQ(advanced[0].progress.points, 2);
    EXPECT_EQ(QuestViewer::GetSpecialUncollected(), 1);
    // With every step collected there is no current one left, and the count has to cope with that.
    for (QuestProgress& step : BackendSystem::userQuest().special.progresses) {
        step.isCollected = true;
    }
    EXPECT_EQ(QuestViewer::GetSpecialUncollected(), 0);
}

TEST_F(Quests, RerollingAndCollectingKeepTheCacheInStep) {
    // FAIL returns from the function it stands in, which works here because the lambda returns
    // nothing.
    const BackendFailure fail{Owner::App(), [](const CloudError& it) { FAIL() << it.information; }};
    Bundle quests = Stored().Value("USER_QUESTS");
    // Far above any target, so the quest is ready whichever one was dealt.
    quests.Edit("daily").Edit("progresses").EditList().at(0).Set("points", 99999);
    LogInWith("USER_QUESTS", quests.ToJson());
    ASSERT_EQ(QuestViewer::GetUncollected(), 1);

    // Not settled before the collecting starts, so neither of the two may undo the other's change.
    QuestController::Reroll(1, QuestProgressType::Weekly, {}, fail);
    // As the quest page does.
    const auto addPoints = [](const Bundle& it) {
        // The answer only tells the points; adding them to the cached season is left to the
        // caller.
        BackendSystem::UserSeasonController::AddPoints(it["seasonPoints"].AsInt());
    };
    QuestController::Collect(0, QuestProgressType::Daily, {Owner::App(), addPoints}, fail);
    Settle();

    EXPECT_EQ(BackendSystem::userQuest().weekly.rerollsLeft, 0);
    EXPECT_EQ(QuestViewer::GetUncollected(), 0);
    EXPECT_EQ(BackendSystem::UserSeasonViewer::GetCurrentUserSeasonPoints(),
              BackendSystem::gameQuests().dailySeasonPoints);
    ExpectCacheEqualsFreshLogin();
}

TEST_F(Quests, TheMenuButtonShowsWhatIsReadyAndLeadsToTheQuests) {
    Deal("daily", R"([{'type': 'Win', 'category': 'Generic', 'points': 3},
                      {'type': 'Knock', 'category': 'Generic', 'points': 10}])");
    Content::AddFile("test/menu", R"(
scene: Menu
objects:
  Screen:
    Canvas: {}
    children:
      Open: {template: ui/tile_button, ToQuestButton: {notification: Badge}}
)");
    EnsureScene("Quests");
    // Both quests are at or above their targets, so the badge reads 2.
    Play("scene Menu\nuntil text 2\ntap Open\nuntil scene Quests");
}

TEST_F(Quests, AMatchCountsTowardTheMissionAfterTheLastCompletedOne) {
    const struct {
        const char* mode;
        const char* counters;
        SessionRecord match;
        const char* mission;
        int growth;
    } cases[] = {
        {"Orb Rush", "[3, 10]", {.kills = 4}, "Defeat 3 Enemies in a single game", 1},
        {"Orb Rush", "[0, 0, 1]", {.knockEnemiesToWalls = 2}, "Knock 5 Enemies into a wall", 2},
        {"Orb Rush",
         "[0, 0, 0, 5]",
         {.candiesHeldAtEnd = 7},
         "Hold more than 7 Candies at the end of a round",
         1},
        {"Orb Rush", "[0, 0, 0, 0, 1, 9]", {.kills = 4}, "", 0},
        {"Battle Royale", "[0, 0, 0, 1]", {.placement = 2}, "Get Rank 1", 0},
        {"Battle Royale", "[0, 0, 0, 1]", {.placement = 1}, "Get Rank 1", 1},
        {"Payload", "[]", {.candiesPicked = 3}, "", 0},
    };
    // The last completed counter decides, and zeros before it do not matter: "[0, 0, 1]" leads to
    // the fourth mission. Growth follows the mission's kind: 4 kills are one game with at least 3,
    // but 2 knocks count as 2. A second place still shows "Get Rank 1", with no growth. Past the
    // last mission, or in a mode without any, the text is empty.
    for (const auto& [mode, counters, match, mission, growth] : cases) {
        // Both modes get the same counters, so the result also shows that the match's own mode
        // chose the missions.
        Missions::Load(Bundle::Of(
            {{"USER_GAMEMODEPROGRESSION",
              Bundle::Of({{"orbRush", Json(counters)}, {"battleRoyale", Json(counters)}})}}));
        const ProcessedUserGameModeProgression result = Missions::Process(mode, match);
        EXPECT_EQ(result.display, mission) << mode << counters;
        EXPECT_EQ(result.growth, growth) << mode << counters;
    }
}

}  // namespace
