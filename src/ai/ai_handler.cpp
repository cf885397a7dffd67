/*
 * Runs a bot's decisions. When play begins, a delayed choice draws an objective by weight, Begin
 * starts it, and AIUpdate drives it on each physics step. A pickup found by a probe, an override
 * that comes due after a countdown, or a request through ForceObjective can put another objective
 * in its place. These paths share the current objective, the override flag and the routine ids, so
 * each timer is kept by its id and can be stopped by the others. A follower replaces the update
 * with its own rule of staying with its owner and fighting what comes near.
 */
#include "ai/ai_handler.h"

#include <algorithm>

#include "abilities/ability_handler.h"
#include "ai/ai_movement.h"
#include "ai/ai_settings.h"
#include "ai/conditions/objective_condition.h"
#include "ai/objectives/ai_objective.h"
#include "ai/perception.h"
#include "arena/level/destructable_object.h"
#include "arena/level/power_packs.h"
#include "arena/match/game_state_manager.h"
#include "arena/orbs/orb.h"
#include "characters/mode_rules.h"
#include "characters/movement/basic_movement.h"
#include "characters/movement/player_movement.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "foundation/game_debug.h"
#include "foundation/objects/collider_cache.h"
#include "foundation/online_match.h"

REGISTER(AIHandler)
REGISTER(FollowTypeAIHandler)

namespace {

constexpr std::size_t kRememberedChoices = 2;
constexpr int kProbedColliders = 2;
constexpr float kBreakableProbeRadius = 1.5F;
/// Seconds that the watchdog allows beyond the longest objective delay.
constexpr float kWatchdogGrace = 0.5F;
constexpr float kShortestObjectiveDelay = 0.1F;
/// Objectives that give up as they start can ask for one another without end.
constexpr int kDeepestInstantChoice = 8;

}  // namespace

// Looked up on first use and then kept, hence the mutable field; while the lookup gives nothing,
// the next call tries again. The leading colons name the class, which this method's name hides
// inside the handler.
Ref<AIMovement> AIHandler::AIMovement() const {
    if (!aIMovement) {
        aIMovement = Get<::AIMovement>();
    }
    return aIMovement;
}

void AIHandler::InitializePlayer() {
    isAI = true;
}

void AIHandler::SetAISettings(Ref<AISettings> settings, float playerLevel) {
    if (settings) {
        aISettings = settings;
        SetPlayerLevel(playerLevel);
    }
}

bool AIHandler::HasSettings() const {
    return aISettings && aISettings->settingsData;
}

// Dereferences without a check, so HasSettings must hold first; StartAI and OnPhysicsStep test it
// on their paths.
const AISettingsData& AIHandler::Tuning() const {
    return *aISettings->settingsData;
}

void AIHandler::OnEnable() {
    GameStateManager::OnEnterPlaying.Add(this, &AIHandler::StartAI);
}

void AIHandler::OnDisable() {
    GameStateManager::OnEnterPlaying.Remove(this, &AIHandler::StartAI);
}

void AIHandler::StartAI() {
    if (!HasSettings()) {
        Log::Warning(Name() + " has no usable bot settings and will stand still");
        return;
    }
    StartOverrideRoutine();
    RandomizeNextAIObjective(false);
}

void AIHandler::OnPhysicsStep() {
    if (HasSettings()) {
        AIUpdate();
    }
}

void AIHandler::AIUpdate() {
    if (!OnlineMatch::IsHostOfTheGame() || Perception::IsOnlineMatchWaiting()) {
        return;
    }
    if (CurrObjective) {
        CurrObjective->UpdateObjective(*this);
        accumulateNoObjduration = 0;
    } else {
        accumulateNoObjduration += Time::kPhysicsStep;
        // A delayed choice is due within maxObjectiveDelay, so a longer gap means that none is
        // coming. With a maximum of 2 seconds, a choice is forced once the gap passes 2.5. The
        // count returns to 0 only on a step that has an objective, so a try that finds none is
        // repeated on the next step.
        if (accumulateNoObjduration > Tuning().maxObjectiveDelay + kWatchdogGrace) {
            RandomizeNextAIObjective(true);
        }
    }
    // Runs after the update, so a pickup in reach can replace the objective that was just updated.
    switch (ModeRules::Selected().BotPickup()) {
        case ModeRules::Pickup::Orb:
            ProbeFor<Orb>(AIState::STEAL);
            break;
        case ModeRules::Pickup::PowerPack:
            ProbeFor<LevelObjPack>(AIState::POWERPACK);
            break;
        case ModeRules::Pickup::None:
            break;
    }
    ProbeForBreakables();
}

std::vector<Ref<Collider>> AIHandler::Probe(float radius, LayerMask layers) const {
    return Physics::OverlapSphere(Position(), radius, layers, {kProbedColliders, entity});
}

template <class Pickup>
void AIHandler::ProbeFor(AIState kind) {
    const auto isPickup = [](const Ref<Collider>& collider) {
        return bool(collider->Get<Pickup>());
    };
    // Without this test, the bot would drop and restart the same objective on every step spent
    // near the pickup.
    if (IsDoing(kind)) {
        return;
    }
    // Pickups are mostly out of reach, and then none can be among the colliders probed.
    const float reach = Tuning().forceStealDetectionRange;
    if (Physics::MayOverlap(CollisionShape::Sphere(Position(), reach),
                            Pickup::ExistingColliders()) &&
        std::ranges::any_of(Probe(reach, Tuning().forceStealMask), isPickup)) {
        // Otherwise the countdown could run out on the way and put an override in place of the
        // pickup. It stays stopped until StartOverrideRoutine is called.
        StopOverrideRoutine();
        SwitchTo(kind);
    }
}

void AIHandler::ProbeForBreakables() {
    // Most maps have no crates, and then none can be near; where there are some, they are nearly
    // always out of reach, and then none can be among the colliders probed.
    if (DestructableObject::Existing() == 0 || !AbilityHandler()->IsAbilityReadyInSlot(0) ||
        !Physics::MayOverlap(CollisionShape::Sphere(Position(), kBreakableProbeRadius),
                             DestructableObject::ExistingColliders())) {
        return;
    }
    for (const Ref<Collider>& collider : Probe(kBreakableProbeRadius, Tuning().obstacleMask)) {
        if (collider->Get<DestructableObject>()) {
            // A crate 1.2 units away along x gives the direction (1, 0, 0). The return keeps a
            // second crate from drawing another cast in the same step.
            AbilityHandler()->ActivateAbility(0, Normalized(collider->Position() - Position()));
            return;
        }
    }
}

bool AIHandler::IsDoing(AIState kind) {
    return CurrObjective && CurrObjective->GetObjectiveType(*this) == kind;
}

void AIHandler::SwitchTo(AIState kind) {
    AbandonObjective();
    // ForceObjective can end with nothing but a delayed choice. Were the old objective left here,
    // AIUpdate would go on updating it after it was abandoned.
    CurrObjective = nullptr;
    ForceObjective(kind);
}

void AIHandler::AbandonObjective() {
    if (CurrObjective) {
        CurrObjective->AbandonObjective(*this, false);
    }
}

// The kind is tested because the bot may have moved on to something else by now, and a late call
// must not end that.
void AIHandler::InteractionComplete() {
    if (IsDoing(AIState::OBJECT_INTERACTION)) {
        AbandonObjective();
    }
}

// A group without conditions holds, since all_of is true for an empty list, so such a group can
// serve as a fallback.
bool AIHandler::Holds(const AIObjectiveState& group, bool passOverMissing) {
    return std::ranges::all_of(group.objectiveConditions, [&](const Ref<ObjectiveCondition>& it) {
        return (passOverMissing && !it) || it->IsConditionMet(*this);
    });
}

// Goes through the groups in order and stops at the first that holds and still has an objective
// once the remembered ones are taken out. With A and B remembered, a group of A, B and C yields C
// alone, while a group of A and B yields nothing and the search goes on.
std::vector<Ref<AIObjective>> AIHandler::GetCurrObjectives() {
    std::vector<Ref<AIObjective>> pool;
    for (auto group = aISettings->objectiveStates.begin();
         pool.empty() && group != aISettings->objectiveStates.end(); ++group) {
        if (Holds(**group)) {
            // A copy, so that the erasing below does not shorten the list in the settings.
            pool = (*group)->aIObjectives;
            std::erase_if(
                pool, [&](const auto& it) { return std::ranges::count(prevObjectives, it) > 0; });
        }
    }
    return pool;
}

void AIHandler::RandomizeObjective() {
    const std::vector<Ref<AIObjective>> pool = GetCurrObjectives();
    if (pool.empty()) {
        RandomizeNextAIObjective(false);
        // Every objective of the state having just been tried is a normal turn of a match: the
        // log file keeps it for whoever tunes the objectives, and the player's terminal stays
        // quiet.
        Log::Info("IMPORTANT : AI NOT ABLE TO RANDOMIZE OBJECTIVE!");
        return;
    }
    float total = 0;
    for (const Ref<AIObjective>& objective : pool) {
        total += objective->randomizeWeight;
    }
    // Weights 1, 3 and 4 make a total of 8: a draw of 3.5 lies beyond the first sum, 1, and within
    // the second, 4, so the second objective starts. The sums are built in the same order as the
    // total, so the last one equals it and covers the highest draw.
    const float draw = Random::Range(0.0F, total);
    float sum = 0;
    for (const Ref<AIObjective>& objective : pool) {
        sum += objective->randomizeWeight;
        if (sum >= draw) {
            Begin(objective);
            return;
        }
    }
}

// Taken by value, because ExecuteObjective may lead to another Begin, which replaces CurrObjective
// and can push this objective out of prevObjectives while it is still running.
void AIHandler::Begin(Ref<AIObjective> objective) {
    CurrObjective = objective;
    if (prevObjectives.size() == kRememberedChoices) {
        prevObjectives.erase(prevObjectives.begin());
    }
    prevObjectives.push_back(objective);
    // Counts the Begin calls nested in one another. At the limit, RandomizeNextAIObjective and
    // ForceObjective turn to the delayed choice, which lets the stack unwind.
    ++choiceDepth;
    Guard([&] { objective->ExecuteObjective(*this); });
    --choiceDepth;
}

void AIHandler::RandomizeNextAIObjective(bool isInstantObjective) {
    IsAIOverride = false;
    // A choice that is already pending would otherwise fire later and replace the one made here.
    StopRoutine(delayedChoice);
    if (isInstantObjective && choiceDepth < kDeepestInstantChoice) {
        RandomizeObjective();
    } else {
        Restart(delayedChoice, ObjectiveDelay());
    }
}

void AIHandler::ForceObjective(AIState state) {
    IsAIOverride = false;
    if (choiceDepth >= kDeepestInstantChoice) {
        RandomizeNextAIObjective(false);
        return;
    }
    // The remembered choices are not left out here, and Begin adds the forced objective to them.
    for (const Ref<ObjectiveStateData>& group : aISettings->objectiveStates) {
        for (const Ref<AIObjective>& objective : group->aIObjectives) {
            if (objective->GetObjectiveType(*this) == state) {
                GameDebug::Log("AI log force objective : " + std::string(EnumName(state)));
                Begin(objective);
                return;
            }
        }
    }
    RandomizeObjective();
}

void AIHandler::OverrideAI() {
    if (IsAIOverride) {
        return;
    }
    // Either timer could disturb the override: delayedChoice by drawing another objective,
    // farApproach by executing the current one again.
    StopRoutine(delayedChoice);
    StopRoutine(farApproach);
    const std::vector<AIObjectiveState>& groups = aISettings->aiObjectiveOverrides;
    // Override groups live inside the behaviour and may keep a condition that is gone: such a
    // condition is passed over.
    const auto group =
        std::ranges::find_if(groups, [&](const auto& it) { return Holds(it, true); });
    if (group == groups.end() || group->aIObjectives.empty()) {
        return;
    }
    AbandonObjective();
    // Started without Begin, so the pick ignores the weights, is not remembered and does not count
    // towards choiceDepth. The index relies on the integer range leaving out its upper bound.
    CurrObjective =
        group->aIObjectives[Random::Range(0, static_cast<int>(group->aIObjectives.size()))];
    // Set before the objective runs: if that asks for another choice straight away,
    // RandomizeNextAIObjective clears the flag, and it has to stay cleared.
    IsAIOverride = true;
    CurrObjective->ExecuteObjective(*this);
}

// Stopping the old routine first keeps one timer for each id. On an inactive entity none is
// started, and the id goes back to 0, its initial value.
void AIHandler::Restart(RoutineId& routine, Routine next) {
    StopRoutine(routine);
    routine = entity->IsActive() ? StartRoutine(std::move(next)) : 0;
}

void AIHandler::StartFarRangeMoveDecay(float duration) {
    Restart(farApproach, FarRangeMoveDecay(duration));
}

void AIHandler::StartOverrideRoutine() {
    Restart(overrideCountdown, AIOverrideCountdown());
}

void AIHandler::StopOverrideRoutine() {
    StopRoutine(overrideCountdown);
}

Routine AIHandler::ObjectiveDelay() {
    const float delay = Random::Range(Tuning().minObjectiveDelay, Tuning().maxObjectiveDelay);
    // The fallback replaces a draw of 0 or less; a draw of 0.05 stands. RandomizeObjective asks
    // for this delay again when it finds nothing, so some pause must separate the tries.
    co_await Seconds(delay > 0 ? delay : kShortestObjectiveDelay);
    RandomizeObjective();
}

Routine AIHandler::FarRangeMoveDecay(float duration) {
    co_await Seconds(duration);
    // Its own position as the goal puts the bot within StopDistance, so it halts, and SetPos also
    // drops any followed target.
    AIMovement()->SetPos(Position());
    if (CurrObjective) {
        CurrObjective->ExecuteObjective(*this);
    }
}

// Fires once; another override needs a new call of StartOverrideRoutine.
Routine AIHandler::AIOverrideCountdown() {
    co_await Seconds(Random::Range(Tuning().minOverrideInterval, Tuning().maxOverrideInterval));
    OverrideAI();
}

// AIMovement holds back its casts on the way until this time. The casts at crates do not look at
// it.
void AIHandler::SetNextAbilityActiveTime() {
    NextAbilityActivationTime = Time::Now() + GetAbilityDelay();
}

float AIHandler::GetAbilityDelay() const {
    return Random::Range(Tuning().minSkillsDelay, Tuning().maxSkillDelay);
}

Vec3 AIHandler::GetAbilityOffsetDirection(Vec3 direction) const {
    const float side = Random::Range(-1.0F, 1.0F) > 0 ? 1 : -1;
    const float drift = BasicMovement()->MoveSpeed() * GetAbilityDelay();
    if (Tuning().abilityOffsetRate <= 0) {
        return direction;
    }
    const Vec3 sideways = Normalized(Cross(direction, kUp));
    // The outer Normalized brings the offset to length 1, so a positive drift and rate decide that
    // there is an offset, not how large it is. A direction of length 10 turns by about 6 degrees
    // and one of length 1 by 45, so the length passed in matters.
    return direction + Normalized(sideways * (side * drift * Tuning().abilityOffsetRate));
}

void FollowTypeAIHandler::Follow(Ref<PlayerHandler> owner, float detectionRadius) {
    CurrFollowingTarget = owner;
    EnemyDetectionRadius = detectionRadius;
}

void FollowTypeAIHandler::KeepNear(float distance) {
    AIMovement()->StopDistance = distance;
}

// Replaces the base version, so a follower does not wait for the match to enter play. One that is
// enabled again may still hold an objective, which is abandoned first.
void FollowTypeAIHandler::OnEnable() {
    if (HasSettings()) {
        AbandonObjective();
        RandomizeNextAIObjective(false);
    }
}

void FollowTypeAIHandler::AIUpdate() {
    if (CurrObjective) {
        CurrObjective->UpdateObjective(*this);
    }
    // Comes before the test for a fight, so that a fighting follower makes way too.
    MakeWayForOwner();
    if (IsDoing(AIState::ATTACK)) {
        return;
    }
    if (IsEnemyNear()) {
        StopOverrideRoutine();
        SwitchTo(AIState::TERMINATE);
    } else if (!IsDoing(AIState::FOLLOW)) {
        SwitchTo(AIState::FOLLOW);
    }
}

bool FollowTypeAIHandler::IsEnemyNear() const {
    const auto isEnemy = [&](const Ref<Collider>& collider) {
        const Ref<PlayerHandler> other = ColliderCacheSingleton::Find<PlayerHandler>(collider);
        return other && !Perception::AreAllies(*this, *other);
    };
    return std::ranges::any_of(Probe(EnemyDetectionRadius, Tuning().enemyDetectionMask), isEnemy);
}

void FollowTypeAIHandler::MakeWayForOwner() {
    // Closer than this, centre to centre, the two bodies all but touch.
    constexpr float kMakeWayDistance = 1.4F;
    constexpr float kMakeWaySeconds = 0.4F;
    const Ref<PlayerMovement> owner =
        CurrFollowingTarget ? CurrFollowingTarget->Get<PlayerMovement>() : nullptr;
    // SteeringMovement waits while the bot cannot move, and would then steer it aside after the
    // need has passed. A steer under way is left to finish.
    if (!owner || AIMovement()->isSteering || !BasicMovement()->IsMovementActivate()) {
        return;
    }
    const Vec3 heading = WithY(owner->CurrVelocity());
    const Vec3 toMe = WithY(Position() - CurrFollowingTarget->Position());
    // A product of 0 or less means that the owner stands still or is not walking this way. It also
    // rules out a zero heading, by which the next step would divide.
    if (Length(toMe) > kMakeWayDistance || Dot(heading, toMe) <= 0) {
        return;
    }
    // Off the owner's line, or across it when standing right on it.
    const Vec3 aside = toMe - heading * (Dot(toMe, heading) / Dot(heading, heading));
    AIMovement()->SteeringMovement(
        Normalized(Length(aside) > kMakeWayDistance / 10 ? aside : Cross(heading, kUp)),
        kMakeWaySeconds);
}
