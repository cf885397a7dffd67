/*
 * Picks the nearest enemy in range and approaches it in slanted legs, each turned to a random side
 * of the straight line to it. ExecuteObjective looks for a first leg that can be reached, and
 * UpdateObjective then casts, ends the run or plans the next leg from where both stand by then.
 * The run's progress is kept on the bot: its end time, its target and the IsStrafing flag, which
 * AbandonObjective clears.
 */
#include "abilities/ability_handler.h"
#include "ai/ai_handler.h"
#include "ai/ai_movement.h"
#include "ai/objectives/ai_objective.h"
#include "ai/perception.h"
#include "engine/content/register.h"
#include "engine/core/random.h"
#include "foundation/helpers/util.h"

/// Closes in on an enemy in a zigzag, and casts once it is in range.
class StrafingAttack : public PassingObjective {
public:
    bool isSuper = false;
    /// Seconds of the whole run.
    float minChaseDuration = 0;
    float maxChaseDuration = 0;
    /// Between a leg and the line to the enemy, in radians.
    float minStrafeAngle = 0;
    float maxStrafeAngle = 0;
    /// Seconds of one leg.
    float minDurationToChangesRotation = 0;
    float maxDurationToChangesRotation = 0;
    LayerMask wallMask;
    FIELDS_WITH_BASE(AIObjective, isSuper, minChaseDuration, maxChaseDuration, minStrafeAngle,
                     maxStrafeAngle, minDurationToChangesRotation, maxDurationToChangesRotation,
                     wallMask)

private:
    static constexpr int kLegAttempts = 5;
    static constexpr float kArrivalDistance = 0.5F;

    AIState GetObjectiveType(const AIHandler&) const override { return AIState::STRAFING; }

    bool ExecuteObjective(AIHandler& bot) override {
        const Ref<PlayerHandler> enemy =
            Perception::First(Perception::ScanEnemies(bot, nearRangeRandomdistance, detectionMask));
        if (!enemy) {
            return GiveUp(bot, true);
        }
        Vec3 leg = PlanLeg(bot, enemy->Position());
        // Halves a leg that can't be reached, keeping its direction: one of 4 units is tried at 4,
        // 2, 1, 0.5 and 0.25 before the bot gives up.
        for (int attempt = 0; attempt < kLegAttempts; ++attempt, leg /= 2) {
            if (bot.AIMovement()->IsReachable(bot.Position() + leg)) {
                return ActivateObjective(bot, enemy, bot.Position() + leg);
            }
        }
        return GiveUp(bot);
    }

    bool ActivateObjective(AIHandler& bot, Ref<PlayerHandler> enemy, Vec3 targetPos) {
        SendTo(bot, targetPos);
        bot.StrafingEndTime = Time::Now() + Random::Range(minChaseDuration, maxChaseDuration);
        bot.CurrChasingTarget = enemy;
        bot.IsStrafing = true;
        bot.SetNextAbilityActiveTime();
        return TakeOver(bot, AIState::STRAFING);
    }

    /// From the bot to the leg's end.
    Vec3 PlanLeg(const AIHandler& bot, Vec3 enemy) const {
        const float angle = Random::Range(minStrafeAngle, maxStrafeAngle);
        const float seconds =
            Random::Range(minDurationToChangesRotation, maxDurationToChangesRotation);
        const float turn = Random::Range(0, 2) == 1 ? -angle : angle;
        const Vec3 from = bot.Position();
        const Vec3 direction =
            Normalized(WithY(Util::RotatePoint(from.x, from.z, turn, enemy) - from));
        // At 6 units a second, a leg of 0.5 seconds is 3 units long; a wall 2 units ahead cuts it
        // to 2.
        const float length = seconds * bot.MoveSpeed;
        const std::optional<RaycastHit> wall = Physics::Raycast(from, direction, length, wallMask);
        return direction * (wall ? wall->distance : length);
    }

    void UpdateObjective(AIHandler& bot) override {
        if (!bot.IsStrafing) {
            return;
        }
        // AbilityActivation and the next leg both read the target's position, so a lost target has
        // to end the run first.
        if (!HasTarget(bot) || Time::Now() >= bot.StrafingEndTime) {
            GiveUp(bot);
            return;
        }
        AbilityActivation(bot);
        // AbilityActivation may just have ended the run; without a second look at the flag, the
        // bot would be sent off on another leg.
        if (bot.IsStrafing &&
            Distance(WithY(bot.Position()), bot.CurrFleeingPos) <= kArrivalDistance) {
            SendTo(bot, WithY(bot.Position() + PlanLeg(bot, bot.CurrChasingTarget->Position())));
        }
    }

    /// Whether it cast. Arriving in range with the ability still cooling down ends the run too.
    bool AbilityActivation(AIHandler& bot) {
        const AbilityHandler& abilities = *bot.AbilityHandler();
        const Vec3 toTarget = bot.CurrChasingTarget->Position() - bot.Position();
        const int first = isSuper ? 1 : 0;
        // With three abilities, a normal run tries slots 0 and 1, and a super run slots 1 and 2.
        for (int slot = first; slot < abilities.AbilityAmount() - (isSuper ? 0 : 1); ++slot) {
            if (Length(toTarget) > abilities.GetAbilityDistance(slot)) {
                continue;
            }
            if (abilities.IsAbilityReadyInSlot(slot)) {
                CastAlong(bot, slot, toTarget);
                GiveUp(bot);
                return true;
            }
            // Only the first slot tried ends the run while it cools down; a later one is passed
            // over, and the bot keeps closing in.
            if (slot == first) {
                return GiveUp(bot);
            }
        }
        return false;
    }

    void AbandonObjective(AIHandler& bot, bool isInstantObjective) override {
        bot.IsStrafing = false;
        // Makes the bot's own position its goal, so that it doesn't walk on to the end of the leg.
        bot.AIMovement()->SetPos(bot.Position());
        PassingObjective::AbandonObjective(bot, isInstantObjective);
    }
};
REGISTER(StrafingAttack)
