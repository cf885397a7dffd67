#include "rig/match.h"
#include "support/first_match.h"
#include "support/game_test.h"

namespace {

using RigMatch = GameTest;

// The figures of matches at no games played are those of a new player's first match: the one that
// the game's start-up opens after the terms, not a later match at the same tier.
TEST_F(RigMatch, AtNoGamesPlayedItIsTheFirstMatchThatTheGameOpens) {
    Launch({.firstScene = ""});
    OpenMatch(*rig, "GameScene_OrbRush", {.games = 0});
    rig->Wait(1);
    EXPECT_EQ(DescribeMatchSetUp(), kFirstMatchSetUp);
}

}  // namespace
