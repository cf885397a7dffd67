/*
 * Gathers the numbers of one match and sends them as a single level-completed event. Init() clears
 * the state, StartGame() and StartRecordingPing() start routines that sample every few seconds,
 * the counting calls fill in the rest, and ReportLevel() reads it all out. Two separate stores are
 * kept: the recorder's own session record for the local player, and the shared records by room
 * slot, which are reached through ModifyValue(). Neither store feeds the other.
 */
#include "analytics/game/session_recorder.h"

#include <algorithm>

#include "analytics/game/my_game_analytics_tracker.h"
#include "analytics/game/player_session_record.h"
#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "backend/social/match_viewer.h"
#include "backend/viewers/user_game_modes_viewer.h"
#include "backend/viewers/user_milestones_viewer.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/game_globals.h"
#include "foundation/game_room_settings.h"
#include "foundation/progression/increment_table.h"

namespace {

constexpr float SAMPLE_INTERVAL = 5;

bool HasRecorder() {
    // Reads `instance` directly, because Instance() would make a recorder where none exists.
    if (!SessionRecorder::instance) {
        Log::Warning("null == instance");
    }
    return static_cast<bool>(SessionRecorder::instance);
}

}  // namespace

REGISTER(SessionRecorder)

void SessionRecorder::OnCreate() {
    if (BecomeInstanceOrDestroy(this)) {
        entity->KeepAcrossScenes();
    }
}

void SessionRecorder::OnDestroy() {
    // A duplicate must leave the claim alone: the calls by room slot do not search for it again.
    if (instance == this) {
        SceneSingleton::OnDestroy();
    }
}

void SessionRecorder::OnQuit() {
    // The reason has to be in place first, since ReportLevel() reads it from the record.
    sessionRecord.gameOverReason = "Quit";
    ReportLevel();
}

void SessionRecorder::Init() {
    const Ref<SessionRecorder> recorder = Instance();
    const int rankIndex = IncrementTableExtenstions::GetIndex(
        recorder->mmrToRankTable, BackendSystem::UserMilestonesViewer::GetPoints(), 1);

    SessionRecord& record = recorder->sessionRecord;
    SessionRecordExtension::ClearGameCounters(record);
    // A rank index below 1 counts as 1, so both 0 and -1 give rank 1.
    SessionRecordExtension::Init(record, std::max(rankIndex, 1));
    // The mode and the team flag are written after both calls above, so nothing those calls reset
    // can undo them.
    record.gameMode = BackendSystem::UserGameModesViewer::GetSelected();
    // A list of one is a player alone; it takes two members to count as premade.
    record.isPremadeTeam = BackendSystem::MatchViewer::GetPartyMembers(false).size() > 1;

    if (recorder->playerSessionRecords) {
        // The records are shared with other scenes, so this empties them for every scene that
        // reads them.
        recorder->playerSessionRecords->Reset();
    } else {
        Log::Warning("The session recorder has no player records to reset");
    }
}

void SessionRecorder::StartGame() {
    const Ref<SessionRecorder> recorder = Instance();
    recorder->sessionRecord.gameStartTimeStamp = Time::Now();
    // Stops the earlier loop first, so that a second start does not leave two loops writing to the
    // same average.
    recorder->StopRoutine(recorder->fpsSampling);
    recorder->fpsSampling = recorder->StartRoutine(recorder->RecordFPS());
}

void SessionRecorder::StartRecordingPing() {
    const Ref<SessionRecorder> recorder = Instance();
    recorder->sessionRecord.isMultiplayer = true;
    recorder->StopRoutine(recorder->pingSampling);
    recorder->pingSampling = recorder->StartRoutine(recorder->RecordPing());
}

void SessionRecorder::StopRecordingFPS() {
    // This ends every routine of the recorder, so one added later for another purpose would stop
    // here too.
    Instance()->StopAllRoutines();
}

void SessionRecorder::SendGameLevelComplete() {
    Instance()->ReportLevel();
}

void SessionRecorder::SelfDestruct() {
    // Takes the whole entity along, not just this component. OnDestroy() then gives up the claim
    // to be the instance.
    Instance()->entity->Destroy();
}

Routine SessionRecorder::RecordFPS() {
    // The count starts at 1 with each run of the routine, so the first sample replaces whatever
    // average was there before.
    for (int quantityFPS = 1;; ++quantityFPS) {
        co_await Seconds(SAMPLE_INTERVAL);
        // The length of a single frame, so this is the rate at one moment and not the mean of the
        // interval.
        const float sample = 1 / Time::UnscaledDelta();
        sessionRecord.minFPS = std::min(sessionRecord.minFPS, sample);
        sessionRecord.maxFPS = std::max(sessionRecord.maxFPS, sample);
        // A running mean that needs no list of samples: 60, 30 and 30 give 60, then 45, then 40.
        sessionRecord.avgFPS += (sample - sessionRecord.avgFPS) / static_cast<float>(quantityFPS);
    }
}

Routine SessionRecorder::RecordPing() {
    while (true) {
        // Waiting comes first, so a match shorter than one interval adds no ping at all.
        co_await Seconds(SAMPLE_INTERVAL);
        sessionRecord.pingRecorder.Add(linkPing());
    }
}

// Only reads the record, so a second call sends a second event; it is Init() that clears the
// counters. The map, event flag, team and character are not in the record but are read from the
// live game state, so this has to run before those move on to the next match.
void SessionRecorder::ReportLevel() const {
    const SessionRecord& record = sessionRecord;
    MyGameAnalyticsTrackerResource::myGameAnalyticsTracker()->TrackTumboEvent(
        GameLevelCompletedEvent{
            .mode = record.gameMode,
            .level_id = GameGlobals::mapID,
            .result = record.isWin() ? "win" : "lose",
            .reason = record.gameOverReason,
            .normal_skills = record.abilityOneUsed,
            .super_skills = record.abilityTwoUsed,
            .sudden_death = record.isSuddenDeath,
            .length = static_cast<int>(SessionRecordExtension::GetSessionLength(record)),
            .powerups_picked = record.powerupPicked,
            .kills = record.kills,
            .deaths = record.deaths,
            .is_multiplayer = record.isMultiplayer,
            .is_event = BackendSystem::UserGameModesViewer::IsEvent(),
            .team_id = GameRoomSettings::clientTeamID(),
            .checkpoints_reached = record.checkPointReachedCount,
            .average_ping = record.pingRecorder.GetAverage(),
            .character = BackendSystem::UserCharacters().selected,
        });
}

SessionRecord& SessionRecorder::LocalRecord() {
    // The reference points into the recorder itself and must not be kept beyond SelfDestruct().
    return Instance()->sessionRecord;
}

void SessionRecorder::SetPlacement(int placement) {
    LocalRecord().placement = placement;
}

void SessionRecorder::AddKill() {
    // Counts for the level event only. The result screens read the room slot's count, which
    // AddKillCount() raises, so a kill that belongs in both needs both calls.
    ++LocalRecord().kills;
}

void SessionRecorder::AddDeath() {
    ++LocalRecord().deaths;
}

void SessionRecorder::AddHits() {
    ++LocalRecord().enemiesHit;
}

void SessionRecorder::AddKnockEnemiesToWalls() {
    ++LocalRecord().knockEnemiesToWalls;
}

void SessionRecorder::AddCandiesPicked() {
    ++LocalRecord().candiesPicked;
}

void SessionRecorder::SetCandiesHeld(int count) {
    // Replaces the count, unlike the Add calls, so the last call before the report is the one that
    // stands.
    LocalRecord().candiesHeldAtEnd = count;
}

void SessionRecorder::AddPowerupPicked(int count) {
    LocalRecord().powerupPicked += count;
}

void SessionRecorder::SetSamePowerUpStreak(int streak) {
    LocalRecord().samePowerupStreak = streak;
}

void SessionRecorder::AddAbilityOneUsed() {
    ++LocalRecord().abilityOneUsed;
}

void SessionRecorder::AddAbilityTwoUsed() {
    ++LocalRecord().abilityTwoUsed;
}

void SessionRecorder::AddDamage(int amount) {
    LocalRecord().damagedDealt += amount;
}

void SessionRecorder::AddHeal(int amount) {
    LocalRecord().healthHealed += amount;
}

void SessionRecorder::SetIsSuddenDeath(bool isSuddenDeath) {
    LocalRecord().isSuddenDeath = isSuddenDeath;
}

void SessionRecorder::SetGameOverReason(const std::string& reason) {
    LocalRecord().gameOverReason = reason;
}

void SessionRecorder::SetIsPlayAgain(bool isPlayAgain) {
    LocalRecord().isPlayAgain = isPlayAgain;
}

void SessionRecorder::AddCheckPointReachedCount() {
    if (HasRecorder()) {
        ++instance->sessionRecord.checkPointReachedCount;
    }
}

SessionRecord SessionRecorder::GetSessionRecord() {
    // Hands out a copy, so changes to it do not reach the recorder. Without a recorder the caller
    // gets a default record.
    return HasRecorder() ? instance->sessionRecord : SessionRecord();
}

int SessionRecorder::GetKnockEnemiesToWallsCount() {
    return GetSessionRecord().knockEnemiesToWalls;
}

void SessionRecorder::ModifyValue(int playerId,
                                  const std::function<void(PlayerSessionRecord&)>& modify) {
    // Nobody's slot, -1, is dropped in silence because it is an expected value. Any other slot
    // outside the list is logged: with six slots, 0 to 5 pass while -2 and 6 warn.
    if (!HasRecorder() || playerId == kNoSlot) {
        return;
    }
    const Ref<PlayerSessionRecordValues>& records = instance->playerSessionRecords;
    if (!records || playerId < 0 || playerId >= std::ssize(records->value)) {
        Log::Warning(Format("The session recorder has no record for room slot {0}", playerId));
        return;
    }
    // Runs `modify` before returning, which is why the callers' lambdas may capture their
    // arguments by reference.
    modify(records->value[playerId]->value);
}

void SessionRecorder::AddPlayerDamageDealt(float amount, int attackerId) {
    // The amount comes first here but second in AddTimeEscorting() and AddHealthRegenerated().
    // Since int and float convert to each other, swapped arguments still compile.
    ModifyValue(attackerId, [&](PlayerSessionRecord& player) { player.damageDealt += amount; });
}

void SessionRecorder::AddPlayerDamageTaken(float amount, int victimId) {
    ModifyValue(victimId, [&](PlayerSessionRecord& player) { player.damageTaken += amount; });
}

void SessionRecorder::AddKillCount(int playerId) {
    ModifyValue(playerId, [](PlayerSessionRecord& player) { ++player.killCount; });
}

void SessionRecorder::AddDeathCount(int playerId) {
    ModifyValue(playerId, [](PlayerSessionRecord& player) { ++player.deathCount; });
}

void SessionRecorder::SetIsFinalBlow(int killerId) {
    // Sets the mark without taking it from another slot; Reset() of the records clears it. In RPS
    // Mode it is worth ten points towards the MVP.
    ModifyValue(killerId, [](PlayerSessionRecord& player) { player.isFinalBlow = true; });
}

void SessionRecorder::AddTimeEscorting(int playerId, float seconds) {
    // Time spent escorting is the first thing compared when the escorting team's MVP is picked.
    ModifyValue(playerId,
                [&](PlayerSessionRecord& player) { player.timeEscortingInSeconds += seconds; });
}

void SessionRecorder::AddHealthRegenerated(int playerId, float amount) {
    // Decides the defenders' MVP only between players with equal kills and equal deaths.
    ModifyValue(playerId, [&](PlayerSessionRecord& player) { player.healthRegenerated += amount; });
}
