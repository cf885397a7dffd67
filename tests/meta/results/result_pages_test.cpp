/*
 * Checks the pages that follow a match, both at the end of matches that are really played and on
 * made-up ones. The played matches run from the map to the landing page and then look at what was
 * booked. The made-up ones write the match's outcome into shared content values and open a page on
 * them, so those values have to be set before the page opens. As the bars and figures count up
 * over time, tests read them as the page opens and again after a wait.
 */
#include "analytics/game/player_session_record.h"
#include "analytics/game/session_recorder.h"
#include "arena/hud/overlays.h"
#include "arena/match/game_end_hook_respond.h"
#include "arena/match/game_state_manager.h"
#include "backend/records/missions.h"
#include "backend/records/user_game_modes.h"
#include "backend/records/user_quest.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "foundation/game_globals.h"
#include "foundation/scene_names.h"
#include "foundation/widgets/character_huds.h"
#include "foundation/widgets/posable_character.h"
#include "meta/modules/knockback_counter_module.h"
#include "meta/modules/victory_challenge_module.h"
#include "meta/results/result_widgets.h"
#include "meta/results/team_result_page.h"
#include "rig/match.h"
#include "support/account_test.h"

namespace {

using testing::ElementsAre;

// One match to play: the map it runs on, the page it ends on, the place taken and the texts that
// page has to show.
struct Ending {
    const char* name;
    const char* map;
    const char* page;
    int placement;
    std::vector<std::string> texts;
};

class AfterAMatch : public GameTest, public testing::WithParamInterface<Ending> {};

TEST_P(AfterAMatch, ThePageBooksExactlyWhatTheBackendStored) {
    const Ending& ending = GetParam();
    OpenMatch(Launch({.firstScene = ""}), ending.map);
    PlayFor(*rig, 1);
    // This single knock is what the counter must hold for "Tumbo" once the page is left.
    SessionRecorder::AddKnockEnemiesToWalls();
    GameStateManager::SetResultSceneName(ending.page);
    EndMatch(*rig, ending.placement);
    rig->UntilScene(ending.page);
    // Some of the expected texts come from figures that count up, so they get time to finish.
    rig->Wait(3);
    for (const std::string& text : ending.texts) {
        EXPECT_TRUE(rig->Shows(text)) << text << "\n" << rig->Describe();
    }

    // Neither refused writes nor a second tap may count the match twice.
    rig->Backend().FailNext("values.write", 3);
    // The point is looked up once and used for both taps, since the button may no longer be found
    // after the first.
    const Vec2 okay = rig->FindTapPoint("OK").value();
    rig->TapAt(okay);
    rig->TapAt(okay);
    rig->UntilScene(SceneNames::LANDING_PAGE);

    using TumboFray::Modules::KnockbackCounter::KnockbackCounterModule;
    EXPECT_EQ(KnockbackCounterModule::Instance()->Get("Tumbo"), 1);
    // A first place counts as one win on the first entry of the ladder, any other place as none. A
    // second tap that booked the match again would show here as 2.
    EXPECT_EQ(VictoryChallenge::VictoryChallengeModule::Instance()->GetUserValue(0).wins,
              ending.placement == 1 ? 1 : 0);
    // The speed of time must be back to normal once the player has left the match.
    EXPECT_EQ(Time::Scale(), 1);
    Play("check cache");
}

// The last two cases share a map and differ in the page they end on. The lambda puts each case's
// name into the test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Results, AfterAMatch,
                         testing::Values(Ending{"TeamWin",
                                                "GameScene_OrbRush",
                                                SceneNames::TEAM_RESULT_PAGE,
                                                1,
                                                {"VICTORY!", "1st", "+24", "RANK UP!", "MVP"}},
                                         Ending{"TeamLoss",
                                                "GameScene_Payload",
                                                SceneNames::TEAM_RESULT_PAGE,
                                                2,
                                                {"DEFEAT", "2nd", "+14", "+8"}},
                                         Ending{"ThreeTeams",
                                                "GameScene_RPS",
                                                SceneNames::SINGLE_TEAM_RESULT_PAGE,
                                                1,
                                                {"+28", "+85", "FIRST WIN!"}},
                                         Ending{"FreeForAll",
                                                "GameScene_RPS",
                                                SceneNames::RESULT_PAGE,
                                                3,
                                                {"3rd", "GOOD GAME!", "+7"}}),
                         [](const auto& info) { return info.param.name; });

/// Opens the pages on made-up matches, in which each player is named after their room slot.
class ResultPages : public AccountTest {
protected:
    // The records and the placement are filled in before the scene opens, because the page builds
    // itself from them. Calling this again starts over with fresh records, which lets a test open
    // several pages in a row.
    void Open(const char* page, int placement) {
        Content::Load<PlayerSessionRecordValues>("values/player_session_records")->QuickFill();
        GameGlobals::placement = placement;
        rig->OpenScene(page);
        rig->Step(2);
    }

    // Gives the names in the order in which the places stand on the page, with " MVP" added where
    // the mark is visible, so that one comparison covers both order and mark.
    static std::vector<std::string> Names(const std::vector<Ref<ResultCharacter>>& team) {
        std::vector<std::string> names;
        names.reserve(team.size());
        for (const Ref<ResultCharacter>& player : team) {
            names.push_back(player->hud->player->Text() + (player->mvp->IsActive() ? " MVP" : ""));
        }
        return names;
    }
};

TEST_F(ResultPages, ThePlayerStandsFirstAndOnlyTheWinnersHaveAnMvp) {
    // The mode matters for the last check: in Payload the places show no orb icon.
    BackendSystem::UserGameModes().selected = GameModeKeys::PAYLOAD;
    // Slot 4 belongs to the team of slots 3 to 5. The local player moves to the front and the
    // others keep their order, hence 4, 3, 5. Placement 2 is a defeat, so the mark goes to slot 2
    // on the other side.
    Content::Load<IntValue>("values/match/local_slot")->value = 4;
    Open(SceneNames::TEAM_RESULT_PAGE, 2);

    const auto page = FindFirst<TumboFray::GameResults::TeamResultPage>();
    EXPECT_THAT(Names(page->playerTeam), ElementsAre("4", "3", "5"));
    EXPECT_THAT(Names(page->opponentTeam), ElementsAre("0", "1", "2 MVP"));
    EXPECT_FALSE(page->playerTeam[0]->orbIcon->IsActive());
}

TEST_F(ResultPages, TheFreeForAllPagePosesTheSelectedCharacterWithoutAWarning) {
    std::vector<std::string> warnings;
    Log::Observe([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) {
            warnings.emplace_back(line);
        }
    });
    Open(SceneNames::RESULT_PAGE, 3);
    // The observer holds a reference to the local list, so it is taken off before the list goes
    // out of scope.
    Log::Observe({});
    EXPECT_THAT(warnings, testing::IsEmpty());
    EXPECT_TRUE(FindFirst<PosableCharacter>()->LoadedInstance);
}

TEST_F(ResultPages, TheBarCountsFromTheOldRatingAndNeverLowersTheRank) {
    const auto answer = Content::Load<GameEndHookRespond>("values/match/game_end");
    // The panel is searched for on every call, since each opened page brings a new one.
    const auto shown = [] {
        const auto hud = FindFirst<CharacterProgressionHUD>();
        return hud->mmr->Text() + " at rank " + hud->rank->Text();
    };
    // The rows build on each other and their order counts. The second lifts the rating from 0 to
    // 21 and the rank to 2; the third takes it down to 17, and the rank stays at 2.
    const std::tuple<int, const char*, const char*> matches[] = {
        {0, "0 at rank 1", "0 at rank 1"},
        {21, "0 at rank 1", "21 at rank 2"},
        {-4, "21 at rank 2", "17 at rank 2"}};
    for (const auto& [offset, before, after] : matches) {
        // The offset has to be in place before the page opens, because the bar runs from the old
        // rating to the old rating plus this offset.
        answer->mmrOffset = offset;
        Open(SceneNames::RESULT_PAGE, 1);
        EXPECT_EQ(shown(), before);
        rig->Wait(3);
        EXPECT_EQ(shown(), after);
    }
}

// The player's own place under the podium and the panel below it give one rating and one power,
// as the bar fills and after, even where the match's own record of the player says otherwise (as an
// online match's does).
TEST_F(ResultPages, ThePlayersOwnPlaceGivesTheRatingAndPowerOfTheBarBesideIt) {
    Content::Load<GameEndHookRespond>("values/match/game_end")->mmrOffset = 21;
    // With the local player in slot 4, the front place of the team is theirs only if the page has
    // moved them there.
    Content::Load<IntValue>("values/match/local_slot")->value = 4;
    for (const char* scene : {SceneNames::TEAM_RESULT_PAGE, SceneNames::SINGLE_TEAM_RESULT_PAGE}) {
        SCOPED_TRACE(scene);
        Open(scene, 1);
        const auto page = FindFirst<TumboFray::GameResults::TeamResultPage>();
        const auto& own = *page->playerTeam.front()->hud;
        const auto panel = FindFirst<CharacterProgressionHUD>();
        // Rating and power are joined into one text for each side, so a failure prints both
        // figures of both places.
        const auto figures = [&] {
            return std::pair(own.mmr->Text() + " power " + own.power->Text(),
                             panel->mmr->Text() + " power " + panel->power->Text());
        };
        EXPECT_EQ(figures().first, figures().second) << "as the page opens";
        // The starting rating is read from the panel, not fixed, because both scenes use one
        // account: the first match adds its 21 before the second page opens.
        const int before = std::stoi(panel->mmr->Text());
        // This wait ends while the bar is still on its way, the moment at which two separately
        // animated figures could drift apart.
        rig->Wait(1.3F);
        EXPECT_EQ(figures().first, figures().second) << "as the bar fills";
        rig->Wait(2);
        EXPECT_EQ(figures().first, figures().second) << "once it is full";
        EXPECT_EQ(panel->mmr->Text(), std::to_string(before + 21));
    }
}

TEST_F(ResultPages, TheQuestPanelFillsItsBarsAndPagesRoundInBothDirections) {
    Open(SceneNames::TEAM_RESULT_PAGE, 1);
    rig->Wait(2);
    // Without quest progress to page through there is no Next button to tap.
    EXPECT_FALSE(rig->FindTapPoint("Next"));

    // The bar starts at 12 - 8 = 4 and stops at the goal, so it runs from 4/9 to 9/9 although the
    // points go beyond 9.
    Content::Load<ProcessedUserGameModeProgressionValue>("values/match/mission")->value = {
        .display = "Collect 9 Candies", .key = "Orb Rush", .points = 12, .growth = 8, .goal = 9};
    // Together with the mission above these make three entries that progressed, of which the
    // mission alone is complete.
    Content::Load<ProcessedQuestProgressSet>("values/match/quests")->value = {
        {.progress = {.typeIndex = QuestType::Knock, .points = 1, .growth = 1}},
        {.progress = {.typeIndex = QuestType::Damage, .points = 77, .growth = 70}}};
    Open(SceneNames::TEAM_RESULT_PAGE, 1);
    // Prev on the first page leads round to the last, and Next on the last leads back to the
    // first.
    Play(R"(
        until text Quest progressed:3
        until text Quest completed:1
        until text 4/9
        until text 9/9
        tap Prev
        until text 77/
        until text 2/2
        tap Next
        until text Collect 9 Candies
    )");
    // Checked without a wait: on coming back the bar must be full at once and not count up from 4
    // again.
    EXPECT_TRUE(rig->Shows("9/9"));
}

}  // namespace
