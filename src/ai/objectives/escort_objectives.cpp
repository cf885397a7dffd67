// Objectives that keep a bot around the Payload cart, whichever side it is on.

#include "abilities/ability_handler.h"
#include "ai/ai_handler.h"
#include "ai/ai_movement.h"
#include "ai/objectives/ai_objective.h"
#include "ai/perception.h"
#include "arena/modes/payload/escort_manager.h"
#include "arena/modes/payload/payload_manager.h"
#include "engine/content/register.h"
#include "engine/core/random.h"

using namespace Perception;

namespace {

constexpr float kArrivalDistance = 0.5F;
/// How many points are tried, each half as far from the cart as the one before.
constexpr int kAttempts = 5;

/// Never towards +x.
Vec3 DrawSide() {
    return {static_cast<float>(Random::Range(-1, 1)), 0, Random::Range(-1.0F, 1.0F)};
}

/// Walks to points near the cart for `escortDuration` seconds.
class CartPointObjective : public PassingObjective {
public:
    float minDistanceToCart = 0;
    float maxDistanceToCart = 0;
    float escortDuration = 0;
    FIELDS_WITH_BASE(AIObjective, minDistanceToCart, maxDistanceToCart, escortDuration)

protected:
    virtual AIState State() const = 0;
    /// The objective's own part of a step. It still runs in the step in which time is up.
    virtual void Escort(AIHandler& bot) = 0;

    virtual Vec3 DrawPoint(const AIHandler& bot, Vec3 cart) const {
        const Vec3 side = DrawSide();
        Vec3 offset = side * DrawDistance();
        for (int attempt = 0; attempt < kAttempts && !bot.AIMovement()->IsReachable(cart + offset);
             ++attempt) {
            offset /= 2;
        }
        return cart + offset;
    }

    virtual void SetEscortPos(AIHandler& bot) {
        if (const Ref<Entity> cart = EscortManager::CartObj()) {
            SendTo(bot, DrawPoint(bot, cart->Position()));
        }
    }

    float DrawDistance() const { return Random::Range(minDistanceToCart, maxDistanceToCart); }
    static bool HasArrived(const AIHandler& bot) { return DistanceToGoal(bot) <= kArrivalDistance; }

private:
    bool ExecuteObjective(AIHandler& bot) override {
        bot.objectiveEndTime = Time::Now() + escortDuration;
        if (!EscortManager::CartObj()) {
            return false;
        }
        SetEscortPos(bot);
        bot.SetNextAbilityActiveTime();
        return TakeOver(bot, State());
    }

    void UpdateObjective(AIHandler& bot) override {
        if (Time::Now() >= bot.objectiveEndTime) {
            GiveUp(bot);
        }
        Escort(bot);
    }
};

/// The same, casting at enemies who come within range.
class CartGuardObjective : public CartPointObjective {
public:
    bool isOnlyTargetAI = false;
    FIELDS_WITH_BASE(CartPointObjective, isOnlyTargetAI)

protected:
    /// Casts the first slot that is ready; false if none is, or if nobody is in its range.
    bool EnemyDetection(AIHandler& bot) const {
        AbilityHandler& abilities = *bot.AbilityHandler();
        const int slot = abilities.IsAbilityReadyInSlot(0) ? 0 : 1;
        if (!abilities.IsAbilityReadyInSlot(slot)) {
            return false;
        }
        const std::vector<Ref<PlayerHandler>> enemies =
            ScanEnemies(bot, abilities.GetAbilityDistance(slot), detectionMask, {isOnlyTargetAI});
        for (const Ref<PlayerHandler>& enemy : enemies) {
            const Vec3 direction = Normalized(enemy->Position() - bot.Position());
            abilities.ActivateAbility(slot, bot.GetAbilityOffsetDirection(direction));
        }
        return !enemies.empty();
    }
};

}  // namespace

/// Keeps up with the cart.
class FollowEscortType : public CartPointObjective {
    AIState State() const override { return AIState::FOLLOW_ESCORT; }

    Vec3 DrawPoint(const AIHandler& bot, Vec3 cart) const override {
        float distance = DrawDistance();
        for (int attempt = 0; attempt < kAttempts; ++attempt, distance /= 2) {
            const Vec3 point = cart + DrawSide() * distance;
            if (bot.AIMovement()->IsReachable(point)) {
                return point;
            }
        }
        return cart;
    }

    void Escort(AIHandler& bot) override {
        if (!EscortManager::IsWithinEscortRange(bot.CurrFleeingPos)) {
            SetEscortPos(bot);
        }
    }
};
REGISTER(FollowEscortType)

/// Walks from point to point near the cart, and waits a while at each.
class PatrolEscortType : public CartPointObjective {
public:
    float nextRandomPositionDuration = 0;
    FIELDS_WITH_BASE(CartPointObjective, nextRandomPositionDuration)

private:
    AIState State() const override { return AIState::PATROL; }

    void SetEscortPos(AIHandler& bot) override {
        CartPointObjective::SetEscortPos(bot);
        isReachedPosition = false;
    }

    void Escort(AIHandler& bot) override {
        if (isReachedPosition && Time::Now() >= bot.StrafingEndTime) {
            SetEscortPos(bot);
        } else if (!isReachedPosition && HasArrived(bot)) {
            isReachedPosition = true;
            bot.StrafingEndTime = Time::Now() + nextRandomPositionDuration;
        }
    }

    bool isReachedPosition = false;
};
REGISTER(PatrolEscortType)

/// Walks to one point near the cart, unless it meets an enemy on the way.
class EscortDetectAttackType : public CartGuardObjective {
    AIState State() const override { return AIState::ESCORT_DETECT_ATTACK; }

    void Escort(AIHandler& bot) override {
        if (EnemyDetection(bot) || HasArrived(bot)) {
            GiveUp(bot);
        }
    }
};
REGISTER(EscortDetectAttackType)

/// Walks from point to point near the cart, until it finds an enemy at one of them.
class EngagePatrolType : public CartGuardObjective {
    AIState State() const override { return AIState::ENGAGE_PATROL; }

    void Escort(AIHandler& bot) override {
        if (!HasArrived(bot)) {
            return;
        }
        if (EnemyDetection(bot)) {
            GiveUp(bot);
        } else {
            SetEscortPos(bot);
        }
    }
};
REGISTER(EngagePatrolType)

/// Goes for the enemy who is nearest to the cart.
class AttackEscortType : public PursuitObjective {
    Ref<PlayerHandler> EnemyDetection(const AIHandler& bot) const {
        std::vector<Ref<PlayerHandler>> enemies = PayloadManager::GetPlayers();
        std::erase_if(enemies, [&](const Ref<PlayerHandler>& other) {
            return !other || !IsValidEnemy(bot, *other, {isOnlyTargetAI});
        });
        return NearestTo(EscortManager::CartObj()->Position(), enemies);
    }

    bool ExecuteObjective(AIHandler& bot) override {
        const Ref<PlayerHandler> enemy = EscortManager::CartObj() ? EnemyDetection(bot) : nullptr;
        return enemy && Pursue(bot, enemy, AIState::ATTACK_ESCORT);
    }
};
REGISTER(AttackEscortType)
