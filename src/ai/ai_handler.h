#pragma once

#include <vector>

#include "abilities/summons/followers.h"
#include "ai/ai_state.h"
#include "characters/player_handler.h"

class AIMovement;
class AIObjective;
class AISettings;
class AISettingsData;
class LevelObjBrush;
class LevelObjOrbSpawnPoint;
struct AIObjectiveState;

/// A bot's brain, in place of the plain hub. It chooses, starts, updates and ends objectives; what
/// they do is theirs. It acts only on the device that has the say over the match.
class AIHandler : public PlayerHandler {
public:
    /// Authored for followers; the spawners give the others theirs.
    OptionalRef<AISettings> aISettings;
    FIELDS_WITH_BASE(PlayerHandler, aISettings)

    Ref<AIObjective> CurrObjective;
    AIState CurrAIState = AIState::NONE;
    bool IsAIOverride = false;
    float NextAbilityActivationTime = 0;

    // Objectives are shared between bots, so they keep their working values here.
    Ref<PlayerHandler> CurrChasingTarget;
    /// The candy, pack or crate being gone for.
    Ref<Entity> CurrChasingOrb;
    /// Where a spawn pad last turned the bot back from a thing, and the pad's facing: for a while
    /// the bot leaves alone whatever lies past that spot.
    Vec3 TurnedBackAt{0};
    Vec3 TurnedBackFacing{0};
    float TurnedBackUntil = 0;
    /// Where the bot was last sent, whether or not it is fleeing.
    Vec3 CurrFleeingPos{0};
    Ref<LevelObjBrush> CurrHidingBrush;
    Ref<LevelObjOrbSpawnPoint> CurrTargetOrbSpawnPoint;
    bool IsStrafing = false;
    float StrafingEndTime = 0;
    float objectiveEndTime = 0;

    Ref<::AIMovement> AIMovement() const;

    void InitializePlayer() override;
    /// Missing settings change nothing, the level included.
    void SetAISettings(Ref<AISettings> settings, float playerLevel);

    /// Chooses the next objective at once, or after the objective delay. It does not end the
    /// running one: that is the caller's to do.
    void RandomizeNextAIObjective(bool isInstantObjective);
    void RandomizeObjective();
    /// Starts the first objective of this kind, whatever its conditions; with none, chooses anew.
    void ForceObjective(AIState state);
    void AbandonObjective();
    /// For a map object that the bot set out to use.
    void InteractionComplete();

    /// After `duration`, stops the bot and has the running objective look around again.
    void StartFarRangeMoveDecay(float duration);
    void StartOverrideRoutine();
    void StopOverrideRoutine();

    void SetNextAbilityActiveTime();
    float GetAbilityDelay() const;
    /// Adds one unit to the left or right, so that the error is large up close and small far away.
    Vec3 GetAbilityOffsetDirection(Vec3 direction) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void AIUpdate();

    /// Without usable settings the brain stays off.
    bool HasSettings() const;
    const AISettingsData& Tuning() const;
    bool IsDoing(AIState kind);
    /// Drops the running objective for one of this kind.
    void SwitchTo(AIState kind);
    /// At most two, since the probes run for every bot on every physics step.
    std::vector<Ref<Collider>> Probe(float radius, LayerMask layers) const;

private:
    void OnPhysicsStep() override;
    void StartAI();
    template <class Pickup>
    void ProbeFor(AIState kind);
    void ProbeForBreakables();

    /// Whether every condition of the group is met. A missing one is passed over, or else a fault.
    bool Holds(const AIObjectiveState& group, bool passOverMissing = false);
    std::vector<Ref<AIObjective>> GetCurrObjectives();
    void Begin(Ref<AIObjective> objective);
    void OverrideAI();
    void Restart(RoutineId& routine, Routine next);
    Routine ObjectiveDelay();
    Routine FarRangeMoveDecay(float duration);
    Routine AIOverrideCountdown();

    mutable Ref<::AIMovement> aIMovement;
    /// The last two choices, oldest first, which are not chosen again.
    std::vector<Ref<AIObjective>> prevObjectives;
    float accumulateNoObjduration = 0;
    int choiceDepth = 0;
    RoutineId delayedChoice = 0;
    RoutineId farApproach = 0;
    RoutineId overrideCountdown = 0;
};

/// The brain of a summoned helper: it follows its owner, and sets on any enemy that comes near.
class FollowTypeAIHandler : public AIHandler, public Followers::Follower {
public:
    Ref<PlayerHandler> CurrFollowingTarget;
    float EnemyDetectionRadius = 0;

    PlayerHandler& Character() override { return *this; }
    void Follow(Ref<PlayerHandler> owner, float detectionRadius) override;
    void KeepNear(float distance) override;

private:
    void OnEnable() override;
    void AIUpdate() override;
    bool IsEnemyNear() const;
    /// Steps aside when its owner walks into it, which could otherwise pin the owner to a wall.
    void MakeWayForOwner();
};
