/*
 * Moves a bot on every frame. Forced steering comes first, then the first leg of the last path
 * found, and without a path the bot stands still. A routine searches the path anew at intervals,
 * and SetPos does so at once. The steering fields are shared: a side step round a crate, a call of
 * SteeringMovement and the trigger of a spawn platform all write them, and the latest writer wins.
 */
#include "ai/ai_movement.h"

#include "abilities/ability_handler.h"
#include "ai/ai_handler.h"
#include "ai/perception.h"
#include "arena/level/destructable_object.h"
#include "characters/movement/player_movement.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"
#include "foundation/online_match.h"

REGISTER(AIMovement)
REGISTER(AIForceForward)

namespace {

/// Seconds between two path searches.
constexpr float kRefreshForTarget = 0.5F;
// A fixed point does not move away, so its path can be searched less often than that of a target.
constexpr float kRefreshForPoint = 2;
constexpr float kGoalSnapDistance = 1;
constexpr float kLookAhead = 2;
constexpr int kLookAheadHits = 2;
constexpr float kSideStepSeconds = 1;

std::string Spell(Vec3 point) {
    return Format("({0:F1}, {1:F1}, {2:F1})", point.x, point.y, point.z);
}

}  // namespace

void AIMovement::OnCreate() {
    playerHandler = Get<AIHandler>();
    movement = Get<PlayerMovement>();
}

void AIMovement::OnEnable() {
    // An old path may start somewhere else by now. With none, the bot stands until the next
    // search, which SetPos can bring forward.
    path = {};
    refreshing = StartRoutine(RefreshPath());
}

void AIMovement::OnDisable() {
    StopRoutine(refreshing);
}

Routine AIMovement::RefreshPath() {
    while (true) {
        // The interval is chosen as the wait begins. A target set 0.5 seconds into a wait for a
        // point is therefore first searched for 1.5 seconds later.
        co_await Seconds(currTarget ? kRefreshForTarget : kRefreshForPoint);
        GetPath();
    }
}

void AIMovement::SetPos(Vec3 point) {
    // Cleared before the search, since GetPath and FollowPath both prefer a target to the point.
    currTarget = nullptr;
    currPos = point;
    GetPath();
}

// A target's snapped position serves this search alone, as the target may move, while a point's is
// written back to currPos. If nothing walkable is near, the goal is used as it is.
void AIMovement::GetPath() {
    Vec3 goal = WithY(currTarget ? currTarget->Position() : currPos);
    if (const std::optional<Vec3> walkable = NavMesh::SamplePosition(goal, kGoalSnapDistance)) {
        // A snapped point serves from the next search on.
        (currTarget ? goal : currPos) = *walkable;
    }
    path = NavMesh::FindPath(Position(), goal);
}

// A path that leads only part of the way counts as not reaching the point.
bool AIMovement::IsReachable(Vec3 point) const {
    return NavMesh::FindPath(Position(), point).IsComplete();
}

void AIMovement::SteeringMovement(Vec3 direction, float steerDuration) {
    // The id is not kept, so a second call does not cancel the first; each takes effect once the
    // bot can move. The duration counts from then, not from the call.
    StartRoutine(SteerOnceFree(direction, steerDuration));
}

Routine AIMovement::SteerOnceFree(Vec3 direction, float duration) {
    co_await Until([this] { return movement->IsMovementActivate(); });
    Steer(direction, duration);
}

// Replaces any steering under way, its end time included, rather than adding to it.
void AIMovement::Steer(Vec3 direction, float duration) {
    isSteering = true;
    steerDirection = direction;
    steerEndTime = Time::Now() + duration;
}

void AIMovement::OnFrame() {
    if (Perception::IsOnlineMatchWaiting()) {
        return;
    }
    if (isSteering) {
        movement->UpdateVelocity(steerDirection);
        // Tested after the move, so a steer whose time has already passed still gets one frame.
        isSteering = Time::Now() <= steerEndTime;
    } else if (path.corners.size() < 2) {
        movement->UpdateVelocity(Vec3(0));
    } else {
        FollowPath();
    }
}

void AIMovement::FollowPath() {
    const Vec3 heading = AvoidBreakables(path.corners[1] - path.corners[0]);
    if (isDebugging) {
        LogLeg(heading);
    }
    // Measured in a straight line to the goal, not along the path.
    const float distance = Distance(Position(), currTarget ? currTarget->Position() : currPos);
    if (distance <= StopDistance) {
        movement->UpdateVelocity(Vec3(0));
        return;
    }
    movement->UpdateVelocity(heading);
    CheckAbility(heading, distance);
}

Vec3 AIMovement::AvoidBreakables(Vec3 heading) {
    const Vec3 origin = Position();
    // Nearly always no crate is within reach, and then no ray need be cast.
    if (DestructableObject::Existing() == 0 ||
        !Physics::MayMeet(origin, heading, kLookAhead, DestructableObject::ExistingColliders())) {
        return heading;
    }
    for (const RaycastHit& hit : Physics::RaycastAll(origin, heading, kLookAhead, LayerMask::All(),
                                                     {kLookAheadHits, entity})) {
        if (!hit.entity->Get<DestructableObject>()) {
            continue;
        }
        const Vec3 right = playerHandler->model->Right();
        const std::optional<RaycastHit> leftHit = Physics::Raycast(origin, -right);
        const std::optional<RaycastHit> rightHit = Physics::Raycast(origin, right);
        if (leftHit && rightHit) {
            // With 3 units free on the left and 1 on the right, the bot goes left; equal distances
            // send it right.
            heading = leftHit->distance > rightHit->distance ? -right : right;
        }
        // Holds the new heading for a while. Otherwise the next frame would take the path again
        // and turn the bot back towards the crate.
        Steer(heading, kSideStepSeconds);
    }
    return heading;
}

// The cast goes along the leg being walked, while the range is checked against the goal. Setting
// the next time after each cast spaces the casts out, even when the ability is ready sooner.
void AIMovement::CheckAbility(Vec3 direction, float distance) {
    AbilityHandler& abilities = *playerHandler->AbilityHandler();
    if (abilities.IsAbilityReadyInSlot(0) && distance < abilities.GetAbilityDistance(0) &&
        Time::Now() > playerHandler->NextAbilityActivationTime) {
        abilities.ActivateAbility(0, direction);
        playerHandler->SetNextAbilityActiveTime();
    }
}

void AIMovement::LogLeg(Vec3 heading) const {
    Log::Info(Format("Character  : {0}, point a : {1} , point b : {2}", Name(),
                     Spell(path.corners[1]), Spell(path.corners[0])));
    if (currTarget) {
        Log::Info(Format("Character  : {0}, Direction : {1} , distance : {2}", Name(),
                         Spell(heading), Distance(Position(), currTarget->Position())));
    }
}

void AIForceForward::OnTriggerEnter(Ref<Collider> other) {
    const Ref<PlayerHandler> character = other->Get<PlayerHandler>();
    if (character && OnlineMatch::IsPlayingMulti()) {
        character->model->SetRotation(LookRotation(Forward()));
    }
}

void AIForceForward::OnTriggerStay(Ref<Collider> other) {
    if (const Ref<AIMovement> legs = other->Get<AIMovement>()) {
        // Set again on every step, because OnFrame clears the flag once the end time has passed.
        legs->isSteering = true;
        legs->steerDirection = Forward();
        // Moves the end on by as much as the clock advances, so the time left over from an earlier
        // steer is not used up inside the trigger.
        legs->steerEndTime += Time::kPhysicsStep;
    }
    if (const Ref<BasicMovement> body = other->Get<BasicMovement>()) {
        body->IsOnSpawnPlatform = true;
    }
}

void AIForceForward::OnTriggerExit(Ref<Collider> other) {
    if (const Ref<AIMovement> legs = other->Get<AIMovement>()) {
        // Ends the steering at once, whoever began it, so the bot returns to its path on leaving.
        legs->isSteering = false;
    }
    if (const Ref<BasicMovement> body = other->Get<BasicMovement>()) {
        body->IsOnSpawnPlatform = false;
    }
}
