#pragma once

#include <functional>
#include <string>

#include "backend/records/session_record.h"
#include "foundation/objects/scene_singleton.h"
#include "foundation/objects/upward_link.h"

class IncrementTable;
class PlayerSessionRecordValues;
struct PlayerSessionRecord;

/// Counts what happens in a match, from the screen that starts it until the landing page.
///
/// Screens that start a match place the template "templates/session_recorder". Without one, the
/// calls about the local player make a bare recorder, which has no rank table and no room slots.
class SessionRecorder : public SceneSingleton<SessionRecorder> {
public:
    Ref<PlayerSessionRecordValues> playerSessionRecords;
    /// From milestone points to rank.
    Ref<IncrementTable> mmrToRankTable;
    FIELDS(playerSessionRecords, mmrToRankTable)

    /// The link's last ping, in milliseconds; the online client, which stands above analytics,
    /// connects this as the program starts.
    static inline constinit UpwardLink<std::int64_t (*)()> linkPing{
        "the link's ping in a program without the online client"};

    /// Clears the last match and notes who is about to play.
    static void Init();
    static void StartGame();
    /// Also marks the match as an online one.
    static void StartRecordingPing();
    /// Stops sampling both the frame rate and the ping.
    static void StopRecordingFPS();
    static void SendGameLevelComplete();
    static void SelfDestruct();

    // The local player.
    static void SetPlacement(int placement);
    static void AddKill();
    static void AddDeath();
    static void AddHits();
    static void AddKnockEnemiesToWalls();
    static void AddCandiesPicked();
    static void SetCandiesHeld(int count);
    static void AddPowerupPicked(int count);
    static void SetSamePowerUpStreak(int streak);
    static void AddAbilityOneUsed();
    static void AddAbilityTwoUsed();
    static void AddDamage(int amount);
    static void AddHeal(int amount);
    static void SetIsSuddenDeath(bool isSuddenDeath);
    static void SetGameOverReason(const std::string& reason);
    static void SetIsPlayAgain(bool isPlayAgain);

    // The rest never makes a recorder: without one it logs a warning and changes nothing.
    static void AddCheckPointReachedCount();
    static SessionRecord GetSessionRecord();
    static int GetKnockEnemiesToWallsCount();

    /// The room slot of nobody, such as the attacker of a blow dealt by gas or spikes.
    static constexpr int kNoSlot = -1;

    // Any player, by room slot; nothing is recorded for `kNoSlot`.
    static void AddPlayerDamageDealt(float amount, int attackerId);
    static void AddPlayerDamageTaken(float amount, int victimId);
    static void AddKillCount(int playerId);
    static void AddDeathCount(int playerId);
    static void SetIsFinalBlow(int killerId);
    static void AddTimeEscorting(int playerId, float seconds);
    static void AddHealthRegenerated(int playerId, float amount);

private:
    static SessionRecord& LocalRecord();
    static void ModifyValue(int playerId, const std::function<void(PlayerSessionRecord&)>& modify);

    void OnCreate() override;
    void OnDestroy() override;
    void OnQuit() override;
    Routine RecordFPS();
    Routine RecordPing();
    void ReportLevel() const;

    SessionRecord sessionRecord;
    RoutineId fpsSampling = 0;
    RoutineId pingSampling = 0;
};
