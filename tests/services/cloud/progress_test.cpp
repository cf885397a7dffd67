/*
 * Checks what a player's own actions change: finished matches, character upgrades, the choice of a
 * mode, loadouts and emote slots. Each test first sets the balance or the stored values, then runs
 * batches and reads the result back through the fixture. Many limits are tested from both sides,
 * with an amount that is one short and then with one that is just enough.
 */
#include "services/cloud/local_backend_fixture.h"

using namespace std::chrono_literals;
using enum CloudErrorCode;

TEST_F(LocalBackendTest, GameEndStoresWhatItAnswers) {
    // Replaces the loaded rules with small numbers: a win gives 70, 30 and 24, a loss -100, 12 and
    // 7. The first win adds 50 to the season points, so the first answer has 30 + 50 = 80.
    backend->data.rules.match = {{{"Orb Rush", {{70, 30, 24}, {-100, 12, 7}}}}, 50, 2};
    EXPECT_EQ(EndMatch(1, "{'isMultiplayer': true, 'gameModeProgression': {'orbRush': [3, 1]}}"),
              Json("{'mmr': 70, 'seasonPoints': 80, 'milestonePoints': 24, 'isRankUp': true, "
                   "'isDoubleCandy': false, 'isFirstWin': 1}"));
    EXPECT_EQ(Tumbo()["rank"], 2) << "70 is enough for rank 3, but a match gives one rank";
    EXPECT_EQ(player.Value("USER_GAMEMODEPROGRESSION")["orbRush"], Json("[3, 1]"));

    // Three days after the Wednesday it is Saturday, when season points count double: 12 * 2 = 24.
    // The rating loses only the 70 it has, not 100, because it stops at 0. The milestone points
    // are the running total, 24 + 7 = 31.
    now += 72h;
    EXPECT_EQ(EndMatch(6),
              Json("{'mmr': -70, 'seasonPoints': 24, 'milestonePoints': 31, 'isRankUp': false, "
                   "'isDoubleCandy': true, 'isFirstWin': 0}"));
    EXPECT_EQ(Tumbo()["mmr"], 0);
    EXPECT_EQ(Tumbo()["Orb Rush"], Json("{'played': 2, 'wins': 1}"));
    // The sum of both matches, 80 + 24.
    EXPECT_EQ(Season()["points"], 104);
    EXPECT_EQ(player.Value("USER_RECORDS")["multiplayerPlayed"], 1);
    // This report lacks the mode progression and the quests, which EndMatch puts into each report.
    ExpectRefused("GameEnd", "{'gameMode': 'Orb Rush', 'placement': 1, 'mapID': 0}", BadParameters);
}

TEST_F(LocalBackendTest, TheFirstWinBonusFollowsTheModeButtonsMarker) {
    // The waits add up from row to row. A mission win neither gets the bonus nor uses it up, since
    // the next plain win still gets it. Another mode or another map has a bonus of its own. On map
    // 1 a win 24 hours after the bonus gets none, but one 36 hours later, 60 hours after the
    // bonus, does.
    const std::tuple<TimeSpan, const char*, int> wins[] = {
        {0h, "{'isMission': true}", 0},     {0h, "{}", 1},           {1h, "{}", 0},
        {0h, "{'gameMode': 'Payload'}", 1}, {0h, "{'mapID': 1}", 1}, {24h, "{'mapID': 1}", 0},
        {36h, "{'mapID': 1}", 1},
    };
    for (const auto& [wait, report, isFirstWin] : wins) {
        now += wait;
        EXPECT_EQ(EndMatch(1, report)["isFirstWin"], isFirstWin) << wait.count() << report;
    }
}

TEST_F(LocalBackendTest, AnUpgradeCostsCoinsAndKeepsTheExperience) {
    // Replaces the whole character list, so Tumbo is the only character afterwards.
    const auto giveExp = [&](int level, int exp) {
        player.SetValue(
            "USER_CHARACTERS",
            Format("{{'characters': [{{'key': 'Tumbo', 'level': {0}, 'exp': {1}}]}", level, exp));
    };
    const char* tumbo = "{'character': 'Tumbo', 'scalar': 0.01}";
    // 25 coins are one short of the price of 26, while the experience is enough. Then the coins
    // are enough and the experience is one short.
    player.Earn(25 - player.Coins(), 0);
    giveExp(1, 26);
    ExpectRefused("UpgradeCharacter", tumbo);
    player.Earn(1, 0);
    giveExp(1, 25);
    ExpectRefused("UpgradeCharacter", tumbo);
    ExpectRefused("UpgradeCharacter", "{'character': 'Boo'}");
    ExpectRefused("SelectCharacter", "{'character': 'Boo'}");

    // Restores the 26 experience that the upgrade needs. It takes all 26 coins, but the experience
    // stays, because it is a threshold and not a price.
    giveExp(1, 26);
    player.Batch("UpgradeCharacter", tumbo);
    EXPECT_EQ(player.Coins(), 0);
    EXPECT_EQ(Tumbo()["level"], 2);
    EXPECT_EQ(Tumbo()["exp"], 26);

    // From level 18 one more upgrade succeeds; the next is refused with the same experience.
    player.Earn(9000, 0);
    giveExp(18, 4340);
    player.Batch("UpgradeCharacter", tumbo);
    ExpectRefused("UpgradeCharacter", tumbo);
}

TEST_F(LocalBackendTest, OnlyThePlayersOwnChangeOfModeEndsItsTutorial) {
    ExpectRefused("SelectGameMode", "{'gameMode': 'RPS Mode'}");
    player.Batch("SelectGameMode", "{'gameMode': 'Orb Rush'}");
    // Selects a mode that is missing from the player's list. Moving from there to Orb Rush must
    // not count as the player's own change, so the tutorial stays open.
    player.SetValue("USER_GAMEMODES", "{'selected': 'Payload', 'modes': ['Orb Rush']}");
    player.Batch("SelectGameMode", "{'gameMode': 'Orb Rush'}");
    EXPECT_EQ(Tutorials(), Bundle());

    // Payload can be chosen although the list lacks it, unlike RPS Mode above, and choosing it
    // does not add it to the list.
    player.Batch("SelectGameMode", "{'gameMode': 'Payload'}");
    EXPECT_EQ(player.Value("USER_GAMEMODES"),
              Json("{'selected': 'Payload', 'modes': ['Orb Rush']}"));
    EXPECT_EQ(Tutorials(), Json("['GameMode']"));
}

TEST_F(LocalBackendTest, LoadoutsUnlockNothing) {
    // The sent text claims to own Pharaoh Tumbo. The backend goes by its own record: it refuses
    // that skin in the loadout, and when it accepts the loadout with the skin Tumbo, the stored
    // list of owned skins stays empty.
    const auto skins = [](const std::string& skin) {
        return "{'userSkins': {'own': ['Pharaoh Tumbo'], 'loadout': [{'character': 'Tumbo', "
               "'skin': '" +
               skin + "'}]}}";
    };
    ExpectRefused("Skins_Submit", skins("Pharaoh Tumbo"));
    player.Batch("Skins_Submit", skins("Tumbo"));
    EXPECT_EQ(player.Value("USER_SKINS"),
              Json("{'own': [], 'loadout': [{'character': 'Tumbo', 'skin': 'Tumbo'}]}"));

    const auto wheel = [](const std::string& first, const std::string& second) {
        return "{'active_0': '" + first + "', 'active_1': '" + second +
               "', 'active_2': '<LOCKED>', 'active_3': '<LOCKED>', 'kill': 'Angry', "
               "'death': '<LOCKED>', 'victory': 'Happy', 'defeat': 'Sad'}";
    };
    // The second active slot is still locked for a new player, so putting an emote there is
    // refused. In the next line the slots fit, but Crown is not owned.
    ExpectRefused("Emotes_Change_Loadout", wheel("Sad", "Happy"));
    ExpectRefused("Emotes_Change_Loadout", wheel("Crown", "<LOCKED>"));
    player.Batch("Emotes_Change_Loadout", wheel("Sad", "<LOCKED>"));
    EXPECT_EQ(player.Value("USER_EMOTES")["loadout"]["autoSlots"]["kill"], "Angry");
}

TEST_F(LocalBackendTest, AnEmoteSlotIsChargedOnceAtTheBackendsPrice) {
    const char* third = "{'type': 'Active', 'index': 2, 'price': 25}";
    // 24 gems are one short of 25. The 176 added later make 200, and the two slots cost 25 and
    // 150, which leaves the 25 checked at the end.
    player.Earn(0, 24 - player.Gems());
    ExpectRefused("Emotes_Unlock_Slot", third);
    player.Earn(0, 176);
    // The sent price must agree with the backend's own, so a price of 0 is refused even with
    // enough gems. Auto slots end at index 3, so index 4 is a bad parameter and not a refused
    // purchase.
    ExpectRefused("Emotes_Unlock_Slot", "{'type': 'Active', 'index': 2, 'price': 0}");
    ExpectRefused("Emotes_Unlock_Slot", "{'type': 'Auto', 'index': 4, 'price': 0}", BadParameters);

    player.Batch("Emotes_Unlock_Slot", third);
    ExpectRefused("Emotes_Unlock_Slot", third);
    player.Batch("Emotes_Unlock_Slot", "{'type': 'Auto', 'index': 1, 'price': 150}");
    const Bundle loadout = player.Value("USER_EMOTES")["loadout"];
    // An unlocked slot is filled with an emote at once; the slots that were not bought stay
    // locked.
    EXPECT_EQ(loadout["activeSlots"], Json("['Happy', '<LOCKED>', 'Sad', '<LOCKED>']"));
    EXPECT_EQ(loadout["autoSlots"]["death"], "Happy");
    EXPECT_EQ(player.Gems(), 25);
}
