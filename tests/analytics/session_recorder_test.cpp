/*
 * Drives the static calls of SessionRecorder and checks the match report, the records of the
 * room's slots and the choice of the MVP. A match goes from Init() and StartGame() to
 * SendGameLevelComplete(), and quitting reports it once more. The slots that the fixture loads are
 * the values the recorder counts into, so tests read its counts there, and MvpOf() writes whole
 * teams into them.
 */
#include "analytics/game/session_recorder.h"

#include "analytics/game/player_session_record.h"
#include "analytics/module/analytics_module.h"
#include "engine/content/content.h"
#include "realtime/net/network_manager.h"
#include "rig/temporary_folder.h"
#include "support/game_test.h"
#include "support/telemetry_file.h"

namespace {

class SessionRecorderTest : public GameTest {
protected:
    SessionRecorderTest() {
        Launch({.dataFolder = folder.path, .firstScene = ""});
        slots = Content::Load<PlayerSessionRecordValues>("values/player_session_records")->value;
    }
    // The folder is destroyed before the base class's rig, so the game has to end here: it still
    // writes its last report into the folder on quitting.
    ~SessionRecorderTest() override { rig.reset(); }

    static void PlaceRecorder() { Instantiate(Content::Template("templates/session_recorder")); }

    /// The index of the team's one MVP.
    int MvpOf(const std::vector<PlayerSessionRecord>& team, const char* key) {
        // A team must not have more members than there are slots; slots beyond the team keep their
        // old values and are not passed on.
        for (std::size_t i = 0; i < team.size(); ++i) {
            slots[i]->value = team[i];
        }
        const std::vector records(slots.begin(), slots.begin() + std::ssize(team));
        PlayerSessionRecordValueExtension::AssignMVP(records, key);
        const auto isMvp = [](const auto& record) { return record->value.isMVP; };
        EXPECT_EQ(std::ranges::count_if(records, isMvp), 1);
        return static_cast<int>(std::ranges::find_if(records, isMvp) - records.begin());
    }

    TemporaryFolder folder;
    std::vector<Ref<PlayerSessionRecordValue>> slots;
};

TEST_F(SessionRecorderTest, ReportsAMatchAtItsEndAndAgainOnQuitting) {
    Corvex::Analytics::AnalyticsModule::Initialize();
    PlaceRecorder();
    // Counted before Init(), which clears the record, so the report has 1 kill and not 2.
    SessionRecorder::AddKill();
    rig->Wait(3);
    SessionRecorder::Init();
    SessionRecorder::StartGame();
    SessionRecorder::StartRecordingPing();
    for (const int ping : {40, 50, 61}) {
        NetworkManager::Instance()->Ping = ping;
        rig->Wait(5.3);
    }
    SessionRecorder::AddKill();
    SessionRecorder::AddAbilityTwoUsed();
    SessionRecorder::SetGameOverReason("candies");
    SessionRecorder::StopRecordingFPS();
    SessionRecorder::SetPlacement(1);
    SessionRecorder::SendGameLevelComplete();
    EXPECT_NEAR(SessionRecorder::GetSessionRecord().avgFPS, 60, 0.1);
    // Three waits of 5.3 s make 15.9 s, reported as 15, and the pings average 151 / 3, reported as
    // 50.
    EXPECT_EQ(SentEvents(folder.path).back()["data"].ToJson(),
              R"({"mode":"Orb Rush","level_id":0,"result":"win","reason":"candies",)"
              R"("normal_skills":0,"super_skills":1,"sudden_death":false,"length":15,)"
              R"("powerups_picked":0,"kills":1,"deaths":0,"is_multiplayer":true,"is_event":false,)"
              R"("team_id":0,"checkpoints_reached":0,"average_ping":50,"character":"Tumbo"})");

    // A ping after the match must not change the average, which the report on quitting gives
    // again.
    NetworkManager::Instance()->Ping = 9999;
    rig->Wait(6);
    rig.reset();
    Bundle last;
    for (const Bundle& event : SentEvents(folder.path)) {
        if (event["event"].AsString() == "GAME_LEVEL_COMPLETED") {
            last = event["data"];
        }
    }
    EXPECT_EQ(last["reason"].AsString(), "Quit");
    EXPECT_EQ(last["average_ping"].AsInt(), 50);
}

TEST_F(SessionRecorderTest, RoomSlotsAreRecordedOnlyByAPlacedRecorderWhichOutlivesADuplicate) {
    SessionRecorder::AddKillCount(0);
    SessionRecorder::Init();
    SessionRecorder::AddKillCount(0);
    EXPECT_EQ(slots[0]->value.killCount, 0);
    EXPECT_EQ(SessionRecorder::GetSessionRecord().rank, 1);
    SessionRecorder::SelfDestruct();
    rig->Step();

    PlaceRecorder();
    PlaceRecorder();
    rig->Step();
    // Slot 9 is counted twice, while -1 and 10 lie outside the slots and are ignored.
    for (const int slot : {9, 9, -1, 10}) {
        SessionRecorder::AddKillCount(slot);
    }
    EXPECT_EQ(slots.at(9)->value.killCount, 2);
    SessionRecorder::Init();
    EXPECT_EQ(slots.at(9)->value.killCount, 0);
}

TEST_F(SessionRecorderTest, EachModePicksItsMvpByItsOwnMerits) {
    // Orb Rush goes by orbs, and an old MVP flag is cleared. Escorts go by escort time, then
    // kills; defenders by kills, then fewer deaths, then healing. In RPS Mode the final blow beats
    // more kills, damage dealt beats damage taken, and damage taken decides when the rest is
    // equal.
    const struct {
        const char* key;
        PlayerSessionRecord worse;
        PlayerSessionRecord better;
    } cases[] = {
        {"Orb Rush", {.isMVP = true, .orbCount = 2, .killCount = 9}, {.orbCount = 3}},
        {"Payload_ESCORT", {.killCount = 9}, {.timeEscortingInSeconds = 0.5F}},
        {"Payload_ESCORT", {}, {.killCount = 1}},
        {"Payload_DEFENDER", {}, {.killCount = 1, .deathCount = 9}},
        {"Payload_DEFENDER", {.deathCount = 1, .healthRegenerated = 9}, {}},
        {"Payload_DEFENDER", {}, {.healthRegenerated = 1}},
        {"RPS Mode", {.killCount = 4, .deathCount = 1}, {.killCount = 2, .isFinalBlow = true}},
        {"RPS Mode", {.damageTaken = 9}, {.damageDealt = 1}},
        {"RPS Mode", {}, {.damageTaken = 1}},
    };
    // Tried in both orders, so that a place in the team cannot decide.
    for (const auto& [key, worse, better] : cases) {
        EXPECT_EQ(MvpOf({worse, better}, key), 1) << key;
        EXPECT_EQ(MvpOf({better, worse}, key), 0) << key;
    }

    std::set<int> luckyOnes;
    // Equal members draw lots. At even odds, 50 draws miss one of the three about 5 times in a
    // billion.
    for (int draw = 0; draw < 50; ++draw) {
        luckyOnes.insert(MvpOf({{}, {}, {}}, "RPS Mode"));
    }
    EXPECT_EQ(luckyOnes.size(), 3U);

    // A mode without a rule of its own leaves the flags as they were, whatever the orbs.
    EXPECT_EQ(MvpOf({{.orbCount = 5}, {.isMVP = true}}, "Battle Royale"), 1);
    PlayerSessionRecordValueExtension::AssignMVP({}, "RPS Mode");
}

}  // namespace
