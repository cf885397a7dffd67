/*
 * Checks the three-team mode in which each team plays one hand: who can hurt whom, when the
 * wrong-target text appears, how knock-outs add up and how the teams are ranked at the end. The
 * fixture sorts the spawned characters into teams and finds the local player. Tests then either
 * strike blows through BasicMovement or credit knock-outs straight to RPSManager, and read the
 * outcome from GameStateManager and GameGlobals. No test assumes which team the player is on, so
 * expectations are worked out from his team.
 */
#include "arena/hud/stun_bar_hud.h"
#include "arena/match/game_state_manager.h"
#include "arena/modes/rps_manager.h"
#include "arena/orbs/orb_carrier.h"
#include "arena/spawning/game_characters_spawner.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/content.h"
#include "engine/ui/label.h"
#include "foundation/game_globals.h"
#include "rig/account.h"
#include "support/ensure_scene.h"
#include "support/game_test.h"

namespace {

// The introduction is far longer than a test lasts, so the match stays in it unless a test ends
// it.
constexpr std::string_view kScene = R"(
scene: Test RPS
extends: match/rps
grid: |
  1.1.1.......2.2.2
  .................
  .................
  .....3.3.3.......
set:
  Match: {GameStateManager: {introductionDuration: 9999}, NavMesh: {minimumSize: [36, 12]}}
)";

/// Three teams of three in which nobody moves by itself.
class RpsTest : public GameTest {
protected:
    RpsTest() {
        LogIn(Launch({.firstScene = ""}));
        Content::AddFile("test_rps", std::string(kScene));
        EnsureScene("After the Arena");
        rig->OpenScene("Test RPS");
        rig->Step(5);
        const auto spawner = FindFirst<GameCharactersSpawner>();
        for (const Ref<PlayerHandler>& character : spawner->playerObjs) {
            // Team ids start at 1 and the array at 0, so team 3 is kept in teams[2].
            teams[TeamOf(character) - 1].push_back(character);
            if (character->StunHandler()->isLocalPlayer) {
                player = character;
            }
        }
    }

    static int TeamOf(const Ref<PlayerHandler>& character) {
        return character->OrbCarrier()->TeamId();
    }
    static RPSManager& Rules() { return *RPSManager::instance; }
    // The hand as a number from 0 to 2, so that who beats whom can be worked out modulo 3.
    static int Type(int team) { return static_cast<int>(Rules().TypeOf(team)); }

    /// Gives each team its total of knock-outs, all credited to its first member.
    void Score(std::array<int, 3> totals) {
        // Totals are added one team after another, so a total that reaches the winning value ends
        // the match before later teams have theirs.
        for (int team = 0; team < 3; ++team) {
            for (int i = 0; i < totals[team]; ++i) {
                RPSManager::_AddPlayerBounty(teams[team].front());
            }
        }
    }

    std::array<std::vector<Ref<PlayerHandler>>, 3> teams;
    Ref<PlayerHandler> player;
};

TEST_F(RpsTest, AHandHurtsOnlyTheHandItBeats) {
    // Of the nine pairings three are within a team and skipped. Of the other six, three must hurt
    // and three must not. Attackers are first members and victims last ones, so nobody plays both
    // parts.
    for (const auto& attackers : teams) {
        for (const auto& victims : teams) {
            const Ref<PlayerHandler> attacker = attackers.front();
            const Ref<PlayerHandler> victim = victims.back();
            if (TeamOf(attacker) == TeamOf(victim)) {
                continue;
            }
            // Paper beats rock, scissors paper, and rock scissors.
            const bool beats = Type(TeamOf(attacker)) == (Type(TeamOf(victim)) + 1) % 3;
            // Each victim is struck by two teams in turn, so health is compared with its value
            // just before the blow and not with full health.
            const float before = victim->StunHandler()->currHp;
            victim->BasicMovement()->ReduceHealth(0, 10, false, attacker);
            EXPECT_EQ(victim->StunHandler()->currHp < before, beats)
                << "team " << TeamOf(attacker) << " against team " << TeamOf(victim);
        }
    }
}

// Counts the texts now floating over the character. Earlier ones may still be there, so callers
// compare the count before and after a blow.
int WrongTargetsShownOver(const Ref<PlayerHandler>& character) {
    return static_cast<int>(
        std::ranges::count_if(character->StunHandler()->hud->Get<StunBarHUD>()->FloatingTexts(),
                              [](const Ref<Entity>& text) {
                                  return text->GetInChildren<Label>()->Text() == "Wrong Target!";
                              }));
}

TEST_F(RpsTest, OnlyThePlayersOwnBlowAtAHandHeCannotHurtSaysWrongTarget) {
    // Gives the first member of the team playing that hand, or null if no team plays it.
    const auto memberOf = [&](int type) {
        for (const auto& team : teams) {
            if (Type(TeamOf(team.front())) == type) {
                return team.front();
            }
        }
        return Ref<PlayerHandler>();
    };
    const int mine = Type(TeamOf(player));
    // The next hand up beats the player's and the one after loses to it. If his is 2, the hunter
    // has (2 + 1) % 3 = 0 and the prey (2 + 2) % 3 = 1.
    const Ref<PlayerHandler> hunter = memberOf((mine + 1) % 3);
    const Ref<PlayerHandler> prey = memberOf((mine + 2) % 3);
    struct Case {
        const char* what;
        Ref<PlayerHandler> attacker;
        Ref<PlayerHandler> victim;
        bool isWall;
        // How many new texts the blow must put over the victim.
        int shown;
    };
    const Case cases[] = {
        {"the player hits the hand that beats his", player, hunter, false, 1},
        {"the player hits the hand he beats", player, prey, false, 0},
        {"a bot hits a hand it cannot hurt", prey, player, false, 0},
        // A wall's blow is the victim's own, as far as the team filter goes.
        {"the player is thrown against a wall", player, player, true, 0},
    };
    for (const Case& it : cases) {
        const int before = WrongTargetsShownOver(it.victim);
        // A wall hit goes through the percentage call, with the player as both attacker and
        // victim. It must not be mistaken for a blow at a hand he cannot hurt.
        if (it.isWall) {
            it.victim->BasicMovement()->ReduceHealthPercentageBase(0, 0.1F, true, it.attacker,
                                                                   true);
        } else {
            it.victim->BasicMovement()->ReduceHealth(0, 10, true, it.attacker);
        }
        EXPECT_EQ(WrongTargetsShownOver(it.victim) - before, it.shown) << it.what;
    }
}

TEST_F(RpsTest, AFollowerEarnsNothingAndTheFirstTeamAtTheGoalWins) {
    const Ref<Entity> follower = Instantiate(Content::Template("characters/followers/grums_dad"),
                                             Vec3(0, 0, -4), Quat(1, 0, 0, 0));
    // The follower has a PlayerHandler but was not placed by the spawner. The highest score comes
    // first in the list, so a 0 at the front means that no team was paid.
    RPSManager::_AddPlayerBounty(follower->Get<PlayerHandler>());
    EXPECT_EQ(Rules().teamTotalScore().front().Score, 0);

    const int goal = Rules().winningValue();
    // With a goal of 1, the score just short of it would be nothing at all and the next check
    // would prove little.
    ASSERT_GT(goal, 1);
    Score({goal - 1, 0, 0});
    EXPECT_FALSE(GameStateManager::IsGameOver());
    // Another member makes the last knock-out, which shows that the goal is met by the team's sum
    // and not by one character.
    RPSManager::_AddPlayerBounty(teams[0].back());
    EXPECT_TRUE(RPSManager::isKillingBlow());
    EXPECT_TRUE(GameStateManager::IsGameOver());
    // The two teams left at nothing keep their order.
    EXPECT_EQ(GameGlobals::placement, TeamOf(player));
}

// Whichever team the player is on, the placement is that team's rank by score: the parameter is
// the place that the player's team is given.
class RpsPlacement : public RpsTest, public testing::WithParamInterface<int> {};

TEST_P(RpsPlacement, IsThePlayersTeamsRank) {
    const int mine = TeamOf(player);
    // Walks round the ids 1 to 3: for team 2 the next is 3 and the last is 3 % 3 + 1 = 1.
    const int next = mine % 3 + 1;
    const int last = next % 3 + 1;
    const std::array<std::array<int, 2>, 3> winnerAndRunnerUp{
        {{mine, next}, {next, mine}, {next, last}}};
    // For place 3 the player's team is neither winner nor runner-up, so it stays at 0 behind both.
    const auto [winner, runnerUp] = winnerAndRunnerUp.at(GetParam() - 1);
    // The runner-up scores first, because the placement is settled when the winner reaches the
    // goal and later knock-outs would come too late.
    RPSManager::_AddPlayerBounty(teams.at(runnerUp - 1).front());
    for (int i = 0; i < Rules().winningValue(); ++i) {
        RPSManager::_AddPlayerBounty(teams.at(winner - 1).front());
    }
    ASSERT_TRUE(GameStateManager::IsGameOver());
    EXPECT_EQ(GameGlobals::placement, GetParam()) << "the player's team is " << mine;
}

INSTANTIATE_TEST_SUITE_P(RpsTest, RpsPlacement, testing::Values(1, 2, 3));

TEST_F(RpsTest, SuddenDeathEndsOnAnyDifferenceAndTiesGoByTeamOrder) {
    Score({4, 4, 4});
    GameStateManager::OnPhaseChange().Raise(GameStateManager::kSuddenDeathPhase);
    // A full tie has no winner, so sudden death goes on until the next knock-out makes it 4, 4, 5.
    EXPECT_FALSE(GameStateManager::IsGameOver());
    RPSManager::_AddPlayerBounty(teams[2].front());
    EXPECT_TRUE(GameStateManager::IsGameOver());
    EXPECT_EQ(Rules().teamTotalScore().front().TeamID, 3);
}

TEST_F(RpsTest, AtSuddenDeathAnUnevenScoreEndsAtOnce) {
    // The two leaders are level here, yet the third team's 2 is difference enough. The tie at 4
    // goes to team 1, so places again follow the ids.
    Score({4, 4, 2});
    GameStateManager::OnPhaseChange().Raise(GameStateManager::kSuddenDeathPhase);
    EXPECT_TRUE(GameStateManager::IsGameOver());
    const std::array expected{1, 2, 3};
    EXPECT_EQ(GameGlobals::placement, expected.at(TeamOf(player) - 1));
}

}  // namespace
