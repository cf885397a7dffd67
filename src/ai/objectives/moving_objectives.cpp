// Objectives that take a bot somewhere without a fight.

#include "abilities/ability_so.h"
#include "ai/ai_handler.h"
#include "ai/ai_movement.h"
#include "ai/objectives/ai_objective.h"
#include "ai/perception.h"
#include "arena/bushes/level_obj_brush.h"
#include "arena/level/spikes.h"
#include "arena/orbs/orb_spawn_point.h"
#include "arena/orbs/orb_spawner.h"
#include "characters/movement/basic_movement.h"
#include "engine/content/register.h"
#include "engine/core/random.h"

using namespace Perception;

namespace {

constexpr float kBodyRadius = 0.5F;

/// A random point measured from the arena's centre, moved onto a wall that it all but touches.
Vec3 DrawPoint(float lowestShare, float nearest, float farthest, LayerMask walls) {
    const Vec3 share{Random::Range(lowestShare, 1.0F), 0, Random::Range(lowestShare, 1.0F)};
    const Vec3 point = share * Random::Range(nearest, farthest);
    const Ref<Collider> wall = First(Physics::OverlapSphere(point, kBodyRadius, walls));
    return wall ? wall->WorldBounds().ClosestPoint(point) : point;
}

/// A walk to a point, which forgets the point when it ends.
class WalkObjective : public AIObjective {
protected:
    void AbandonObjective(AIHandler& bot, bool isInstantObjective) override {
        bot.CurrFleeingPos = bot.Position();
        EndRun(bot, isInstantObjective);
    }

    /// Whether the bot is near enough to its point, or has a wall ahead.
    static bool IsWalkOver(const AIHandler& bot, LayerMask walls) {
        constexpr float kNearEnough = 3;
        constexpr float kLookAhead = 3;
        return DistanceToGoal(bot) <= kNearEnough ||
               !Physics::SphereCastAll(bot.Position(), kBodyRadius, bot.model->Forward(),
                                       kLookAhead, walls)
                    .empty();
    }
};

}  // namespace

/// Walks to a random point that it can reach, always in the arena's quarter of positive x and z.
class AwayType : public WalkObjective {
public:
    float minAwayDistance = 0;
    float maxAwayDistance = 0;
    LayerMask wallLayer;
    AIState aIState = AIState::AWAY;
    FIELDS_WITH_BASE(AIObjective, minAwayDistance, maxAwayDistance, wallLayer, aIState)

private:
    static constexpr int kAttempts = 5;

    AIState GetObjectiveType(const AIHandler&) const override { return aIState; }
    Vec3 RandomizeAwayPos() const {
        return DrawPoint(0, minAwayDistance, maxAwayDistance, wallLayer);
    }

    bool ExecuteObjective(AIHandler& bot) override {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const Vec3 point = RandomizeAwayPos();
            if (bot.AIMovement()->IsReachable(point)) {
                SendTo(bot, point);
                return TakeOver(bot, AIState::AWAY);
            }
        }
        return GiveUp(bot);
    }

    void UpdateObjective(AIHandler& bot) override {
        if (IsWalkOver(bot, wallLayer)) {
            GiveUp(bot);
        }
    }
};
REGISTER(AwayType)

/// Heads for the middle of the arena for a while.
class TowardCenter : public WalkObjective {
public:
    float minDuration = 1;
    float maxDuration = 1;
    float radius = 1;
    LayerMask wallLayer;
    AIState aIState = AIState::CENTER;
    FIELDS_WITH_BASE(AIObjective, minDuration, maxDuration, radius, wallLayer, aIState)

private:
    AIState GetObjectiveType(const AIHandler&) const override { return aIState; }

    bool ExecuteObjective(AIHandler& bot) override {
        SendTo(bot, DrawPoint(-1, 0, radius, wallLayer));
        endTime = Time::Now() + Random::Range(minDuration, maxDuration);
        return TakeOver(bot, AIState::CENTER);
    }

    void UpdateObjective(AIHandler& bot) override {
        if (IsWalkOver(bot, wallLayer) || Time::Now() >= endTime) {
            GiveUp(bot);
        }
    }

    float endTime = 0;
};
REGISTER(TowardCenter)

/// Walks to a random point without asking whether it can be reached: for open ground only.
class RandomDirectionType : public PassingObjective {
public:
    float minDistance = 1;
    float maxDistance = 1;
    LayerMask wallLayer;
    FIELDS_WITH_BASE(AIObjective, minDistance, maxDistance, wallLayer)

private:
    bool ExecuteObjective(AIHandler& bot) override {
        SendTo(bot, DrawPoint(0, minDistance, maxDistance, wallLayer));
        return TakeOver(bot, AIState::RANDOM_DIRECTION);
    }

    void UpdateObjective(AIHandler& bot) override {
        if (DistanceToGoal(bot) < 1) {
            GiveUp(bot);
        }
    }
};
REGISTER(RandomDirectionType)

class IdleType : public PassingObjective {
public:
    float idleDuration = 0;
    FIELDS_WITH_BASE(AIObjective, idleDuration)

private:
    bool ExecuteObjective(AIHandler& bot) override {
        bot.AIMovement()->SetPos(bot.Position());
        idleEndTime = Time::Now() + idleDuration;
        return TakeOver(bot, AIState::IDLE);
    }

    void UpdateObjective(AIHandler& bot) override {
        if (Time::Now() >= idleEndTime) {
            GiveUp(bot);
        }
    }

    float idleEndTime = 0;
};
REGISTER(IdleType)

/// Runs straight away from a near enemy, as far as the walls allow.
class FleeingType : public WalkObjective {
public:
    OptionalRef<AbilitySO> fleeingAbility;
    float fleeMaxDistance = 20;
    LayerMask wallDetectionLayer;
    FIELDS_WITH_BASE(AIObjective, fleeingAbility, fleeMaxDistance, wallDetectionLayer)

protected:
    virtual Ref<Component> FindThreat(const AIHandler& bot) const {
        std::vector<Ref<PlayerHandler>> near =
            Scan<PlayerHandler>(bot, nearRangeRandomdistance, detectionMask);
        std::erase_if(near,
                      [&](const Ref<PlayerHandler>& other) { return AreAllies(bot, *other); });
        return near.empty() ? nullptr : near.back();
    }

private:
    static constexpr float kShortening = 0.8F;
    static constexpr float kShortestFlight = 0.5F;

    AIState GetObjectiveType(const AIHandler&) const override { return AIState::FLEEING; }

    bool ExecuteObjective(AIHandler& bot) override {
        const Ref<Component> threat = FindThreat(bot);
        if (!threat) {
            return GiveUp(bot);
        }
        const Vec3 from = bot.Position();
        // Along the ground, whatever the threat's height: from someone knocked up or leaping, a
        // tilted flight would end in the floor or above it, where the bot never arrives.
        const Vec3 away = Normalized(WithY(from - threat->Position()));
        const auto wall = Physics::Raycast(from, away, fleeMaxDistance, wallDetectionLayer);
        float distance = wall ? wall->distance : fleeMaxDistance;
        Vec3 refuge = WithY(from + away * distance);
        while (!bot.AIMovement()->IsReachable(refuge)) {
            distance *= kShortening;
            if (distance <= kShortestFlight) {
                return GiveUp(bot, true);
            }
            refuge = WithY(from + away * distance);
        }
        SendTo(bot, refuge);
        return TakeOver(bot, AIState::FLEEING);
    }

    void UpdateObjective(AIHandler& bot) override {
        CastOnPace(bot, fleeingAbility, true);
        // A spawn pad marches bots back off it, so a refuge beyond one is never reached.
        if (DistanceToGoal(bot) <= 1 || bot.BasicMovement()->IsOnSpawnPlatform) {
            GiveUp(bot);
        }
    }
};
REGISTER(FleeingType)

class FleeSpike : public FleeingType {
    Ref<Component> FindThreat(const AIHandler& bot) const override {
        return First(Scan<LevelObjSpikes>(bot, nearRangeRandomdistance, detectionMask));
    }
};
REGISTER(FleeSpike)

/// Walks into a random bush nearby and waits there.
class BrushHidingType : public PassingObjective {
public:
    float brushDetectionRange = 0;
    float hidingDuration = 0;
    FIELDS_WITH_BASE(AIObjective, brushDetectionRange, hidingDuration)

private:
    static constexpr float kArrivalDistance = 0.5F;

    bool ExecuteObjective(AIHandler& bot) override {
        const std::vector<Ref<LevelObjBrush>> bushes =
            Scan<LevelObjBrush>(bot, brushDetectionRange);
        if (bushes.empty()) {
            return false;
        }
        bot.CurrHidingBrush = bushes[Random::Range(0, static_cast<int>(bushes.size()))];
        bot.AIMovement()->SetTarget(bot.CurrHidingBrush->GetEntity());
        isHidingSpotReached = false;
        return TakeOver(bot, AIState::HIDING);
    }

    void UpdateObjective(AIHandler& bot) override {
        if (isHidingSpotReached ? Time::Now() >= hidingEndTime : !bot.CurrHidingBrush) {
            GiveUp(bot);
        } else if (!isHidingSpotReached &&
                   Distance(bot.Position(), bot.CurrHidingBrush->Position()) <= kArrivalDistance) {
            isHidingSpotReached = true;
            hidingEndTime = Time::Now() + hidingDuration;
        }
    }

    bool isHidingSpotReached = false;
    float hidingEndTime = 0;
};
REGISTER(BrushHidingType)

/// Keeps a follower at its owner's heels until its brain finds an enemy.
class FollowType : public AIObjective {
    AIState GetObjectiveType(const AIHandler&) const override { return AIState::FOLLOW; }

    bool ExecuteObjective(AIHandler& bot) override {
        const auto* follower = dynamic_cast<const FollowTypeAIHandler*>(&bot);
        if (follower == nullptr || !follower->CurrFollowingTarget) {
            return GiveUp(bot);
        }
        bot.AIMovement()->SetTarget(follower->CurrFollowingTarget->GetEntity());
        return TakeOver(bot, AIState::FOLLOW);
    }

    void AbandonObjective(AIHandler& bot, bool isInstantObjective) override {
        EndRun(bot, isInstantObjective);
    }
};
REGISTER(FollowType)

/// Waits at the nearest place where candy will appear, until something else takes over.
class ObjectiveType : public AIObjective {
    bool ExecuteObjective(AIHandler& bot) override {
        const Ref<LevelObjOrbSpawnPoint> point =
            OrbSpawner::GetNearestOrbSpawnPoint(bot.GetEntity());
        if (!point) {
            return false;
        }
        bot.CurrTargetOrbSpawnPoint = point;
        bot.AIMovement()->SetTarget(point->GetEntity());
        return TakeOver(bot, AIState::OBJECTIVE);
    }

    void AbandonObjective(AIHandler& bot, bool isInstantObjective) override {
        bot.CurrTargetOrbSpawnPoint = nullptr;
        EndRun(bot, isInstantObjective);
    }
};
REGISTER(ObjectiveType)
