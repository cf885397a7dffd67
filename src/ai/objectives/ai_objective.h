#pragma once

#include "ai/ai_state.h"
#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "engine/scene/layer.h"

class AbilitySO;
class AIHandler;
class Entity;
class PlayerHandler;

/// Something a bot can set out to do. The brain starts it once, then updates it on every physics
/// step until it is abandoned. One asset serves every bot that lists it, so the few run-time fields
/// that subclasses keep are shared between those bots.
class AIObjective : public Asset {
public:
    float randomizeWeight = 100;
    /// What is found within the near radius is followed directly; what is only within the far one
    /// is approached in legs, with a fresh look around after each.
    float farRangeRandomDistance = 10;
    float nearRangeRandomdistance = 5;
    /// Seconds of one leg.
    float farRangeMinDuration = 1;
    float farRangeMaxDuration = 3;
    /// How far beside the target a leg may aim.
    float minRandomDistance = 0;
    float maxRandomDistance = 2;
    LayerMask detectionMask;
    /// From how near a pursuer casts an ability that reports no range. With 0 it never does, and
    /// so never ends its pursuit either.
    float rangelessReach = 0;
    FIELDS(randomizeWeight, farRangeRandomDistance, nearRangeRandomdistance, farRangeMinDuration,
           farRangeMaxDuration, minRandomDistance, maxRandomDistance, detectionMask, rangelessReach)

    /// Starts one leg towards `target`.
    virtual void SetFarRandomDistance(const Entity& target, AIHandler& bot);
    /// Whether it started.
    virtual bool ExecuteObjective(AIHandler&) { return false; }
    /// Leaves the bot idle. Most objectives go on to ask for the next choice.
    virtual void AbandonObjective(AIHandler& bot, bool isInstantObjective);
    virtual void UpdateObjective(AIHandler&) {}
    /// The kind that forced reactions look for; `NONE` is never found.
    virtual AIState GetObjectiveType(const AIHandler&) const { return AIState::NONE; }
    /// Whether any of the bot's slots is ready.
    virtual bool IsAbilityReady(const AIHandler& bot) const;
    /// Called when an objective takes over: a place for a breakpoint.
    virtual void LogAIStatus(const AIHandler&, AIState) const {}

protected:
    /// Makes this the running objective. Always true, for `ExecuteObjective` to return.
    bool TakeOver(AIHandler& bot, AIState state);
    /// Abandons this objective. Always false, for `ExecuteObjective` to return.
    bool GiveUp(AIHandler& bot, bool isInstantObjective = false);
    /// Leaves the bot idle and asks for the next choice.
    void EndRun(AIHandler& bot, bool isInstantObjective);
    float DrawLegDuration() const;

    /// Sends the bot to a point and keeps that in `CurrFleeingPos`.
    static void SendTo(AIHandler& bot, Vec3 point);
    static float DistanceToGoal(const AIHandler& bot);
    /// Whether `CurrChasingTarget` is there and in play.
    static bool HasTarget(const AIHandler& bot);
    /// Casts the slot along `direction`, level, and with the bot's aim error.
    static void CastAlong(AIHandler& bot, int slot, Vec3 direction);
    /// The slot's range, or `rangelessReach` for an ability that reports none.
    float Reach(const AIHandler& bot, int slot) const;
    /// The first slot that is ready and reaches the point, or -1.
    int ReadySlotReaching(const AIHandler& bot, Vec3 point) const;
    /// Casts `ability`, if the bot has it, whenever the bot's pacing allows.
    static void CastOnPace(AIHandler& bot, const Ref<AbilitySO>& ability, bool isOnlyAI);
};

/// An objective whose end forgets the chased character and asks for the next choice.
class PassingObjective : public AIObjective {
public:
    void AbandonObjective(AIHandler& bot, bool isInstantObjective) override;
};

/// Goes after `CurrChasingTarget` until one cast is made, or all is in range with nothing ready.
class PursuitObjective : public PassingObjective {
public:
    bool isOnlyTargetAI = false;
    FIELDS_WITH_BASE(AIObjective, isOnlyTargetAI)

    void UpdateObjective(AIHandler& bot) override;

protected:
    /// Follows the enemy directly, however far away it is.
    bool Pursue(AIHandler& bot, Ref<PlayerHandler> enemy, AIState state);
};
