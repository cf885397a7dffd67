/*
 * Follows daily, weekly and special quests through renewal, dealing, collecting and rerolling.
 * Progress reaches the backend as in the game, through the quest list in a match report, which
 * Advance builds from the stored quests. The tests then move the clock or run a quest batch and
 * look at the points, where 0 means that a quest was renewed, replaced or never advanced.
 */
#include <set>

#include "services/cloud/local_backend_fixture.h"

using namespace std::chrono_literals;

namespace {

class BackendQuestTest : public LocalBackendTest {
protected:
    Bundle Group(const char* name) { return player.Value("USER_QUESTS")[name]; }
    Bundle Quest(const char* group, int index) {
        return Group(group)["progresses"].AsList().at(index);
    }

    /// Plays a match that brings one quest to these points.
    void Advance(const char* group, int index, int points) {
        // Works on a copy of all stored quests and changes one of them. The points are set, not
        // added, so a second call with the same number changes nothing.
        Bundle quests = player.Value("USER_QUESTS");
        quests.Edit(group).Edit("progresses").EditList().at(index).Set("points", points);
        EndMatch(2, Bundle::Of({{"USER_QUESTS", quests}}).ToJson());
    }
};

}  // namespace

TEST_F(BackendQuestTest, EachGroupIsRenewedOnItsOwnDays) {
    // From Thursday to the next Wednesday: whether the weekly and the special quests are new.
    const std::pair<bool, bool> days[] = {{false, false}, {false, false}, {true, true},
                                          {true, false},  {false, false}, {false, false},
                                          {true, false}};
    // Each pass starts by giving the first quest of each group one point, so 0 points after the
    // day's change can only come from a renewal. The table makes the weekly quests new on
    // Saturday, Sunday and Wednesday, and the special ones on Saturday.
    for (const auto& [isNewWeek, isNewWeekend] : days) {
        for (const char* group : {"daily", "weekly", "special"}) {
            Advance(group, 0, 1);
        }
        // A login on the same day must leave the daily quests alone.
        player.LogIn();
        EXPECT_EQ(Quest("daily", 0)["points"], 1);

        now += 24h;
        const Bundle answer = player.Batch("Quests_Fetch");
        EXPECT_EQ(answer["USER_QUESTS"], player.Value("USER_QUESTS"));
        EXPECT_EQ(Quest("daily", 0)["points"], 0);
        EXPECT_EQ(Quest("weekly", 0)["points"] == 0, isNewWeek);
        EXPECT_EQ(Quest("special", 0)["points"] == 0, isNewWeekend);
    }

    // A clock that jumps back must renew the daily quests too; otherwise they would stand still
    // until the old date came round again. Here the login does the renewal, without a fetch.
    for (const TimeSpan clockChange : {9000h, -9000h}) {
        Advance("daily", 0, 1);
        now += clockChange;
        player.LogIn();
        EXPECT_EQ(Quest("daily", 0)["points"], 0);
    }
}

TEST_F(BackendQuestTest, DealsOnlyWhatThePlayerCanEarn) {
    // Fetches the daily quests on 60 days in a row and collects each different pair as "type/key".
    // A quest without a key gives "Win/", which is why the key is optional in the pattern below.
    const auto dealForWeeks = [&] {
        std::set<std::string> dealt;
        for (int day = 0; day < 60; ++day, now += 24h) {
            const Bundle daily = player.Batch("Quests_Fetch")["USER_QUESTS"]["daily"];
            for (const Bundle& quest : daily["progresses"].AsList()) {
                dealt.insert(quest["type"].AsString() + "/" + quest["key"].AsString());
            }
        }
        return dealt;
    };
    using testing::MatchesRegex;
    EXPECT_THAT(dealForWeeks(),
                testing::Each(MatchesRegex("(Win|Knockout|Knock|Damage)/(Tumbo|Orb Rush)?")));
    player.SetValue("USER_CHARACTERS", "{'characters': [{'key': 'Tumbo'}, {'key': 'Blue'}]}");
    const std::set<std::string> withHealer = dealForWeeks();
    // Exactly one kind of healing quest may turn up, and the next line says which: the one for
    // Blue. A healing quest for Tumbo or without a character would make it two.
    EXPECT_THAT(withHealer, testing::Contains(MatchesRegex("Heal/.*")).Times(1));
    EXPECT_THAT(withHealer, testing::Contains("Heal/Blue"));
}

TEST_F(BackendQuestTest, ACollectStoresThePointsButAnswersTheSeasonWithoutThem) {
    const char* first = "{'type': 'weekly', 'index': 0}";
    ExpectRefused("Quests_Collect", first);
    // More points than the quest needs. A finished quest can be collected but no longer rerolled.
    Advance("weekly", 0, 99999);
    ExpectRefused("Quests_Reroll", first);
    const Bundle seasons = player.Value("USER_SEASONS");
    // Keeps the quests as they were before the collect, to be sent again below.
    const Bundle stale = Bundle::Of({{"USER_QUESTS", player.Value("USER_QUESTS")}});
    const int points = Season()["points"].AsInt();

    const Bundle answer = player.Batch("Quests_Collect", first);
    // The answered season is the one from before the collect, and the points come separately in
    // seasonPoints. A caller that adds them to the answered season arrives at the stored total.
    EXPECT_EQ(answer["USER_SEASONS"], seasons);
    EXPECT_EQ(answer["USER_QUESTS"], player.Value("USER_QUESTS"));
    EXPECT_EQ(answer["seasonPoints"], backend->data.gameStore["GAME_QUESTS"]["weeklySeasonPoints"]);
    EXPECT_EQ(Season()["points"], points + answer["seasonPoints"].AsInt());
    EXPECT_EQ(Group("weekly")["completedCount"], 1);

    // A match that began before the collect reports the old quest with its 99999 points. The
    // backend must not take them over, or the same reward could be collected twice.
    EndMatch(2, stale.ToJson());
    EXPECT_EQ(Quest("weekly", 0)["points"], 0);
    ExpectRefused("Quests_Collect", first);
}

TEST_F(BackendQuestTest, SpecialQuestsGiveTheirChestsInOrder) {
    // Both quests are finished, so only the order can be the reason when the second is refused
    // before the first is collected.
    Advance("special", 0, 99);
    Advance("special", 1, 99);
    ExpectRefused("Quests_Collect", "{'type': 'special', 'index': 1}");
    player.Batch("Quests_Collect", "{'type': 'special', 'index': 0}");
    const Bundle answer = player.Batch("Quests_Collect", "{'type': 'special', 'index': 1}");
    EXPECT_EQ(answer["Gacha"]["tier"], 2);
    EXPECT_FALSE(answer["Gacha"]["items"].AsList().empty());
    // Index 2 exists but has no progress, which is an ordinary refusal; index 3 is past the last
    // special quest and so a bad parameter.
    ExpectRefused("Quests_Collect", "{'type': 'special', 'index': 2}");
    ExpectRefused("Quests_Collect", "{'type': 'special', 'index': 3}",
                  CloudErrorCode::BadParameters);
}

TEST_F(BackendQuestTest, ARerollGivesAnotherTypeAndIsUsedUp) {
    // One point makes the reset to 0 visible.
    Advance("daily", 1, 1);
    const Bundle before = Quest("daily", 1);
    player.Batch("Quests_Reroll", "{'type': 'daily', 'index': 1}");
    EXPECT_NE(Quest("daily", 1)["type"], before["type"]);
    EXPECT_EQ(Quest("daily", 1)["points"], 0);
    // The reroll is used up for the whole daily group, not just for the quest at index 1, while
    // the weekly group still has its own.
    ExpectRefused("Quests_Reroll", "{'type': 'daily', 'index': 0}");
    player.Batch("Quests_Reroll", "{'type': 'weekly', 'index': 0}");
}
