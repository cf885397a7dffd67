/*
 * Sends a tongue out along a fixed line and flings back the first enemy its tip meets. Execute
 * works out the end point with Reach and starts Lick, which moves the tip frame by frame, hitting
 * crates and looking for a victim. A catch jumps the animation to the pull through ReelIn before
 * Smack deals the damage. The routine's own end and an interruption both go through Finish, which
 * puts the tongue away and frees the caster.
 */
#include "abilities/grabs/pull_smack.h"

#include <algorithm>

#include "abilities/ability_settings.h"
#include "arena/level/destructable_object.h"
#include "characters/feedback/effect_handler.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"
#include "foundation/effects/effect_manager.h"

REGISTER(PullSO)

namespace {

constexpr std::string_view kTongueKey = "LickVFX";
constexpr float kLickEffectLifeSpan = 2;
constexpr float kHitEffectLifeSpan = 1;

/// The clip, and its four stages in frames.
constexpr std::string_view kClip = "specialskill";
constexpr int kWindUpFrame = 10;
constexpr int kLickFrame = 10;
constexpr int kPullFrame = 10;
constexpr int kWindDownFrame = 6;
constexpr int kTotalFrame = kWindUpFrame + kLickFrame + kPullFrame + kWindDownFrame;

}  // namespace

void PullSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<PullSmack>(this);
}

bool PullSmack::Execute(Vec3 aim, bool) {
    if (!IsReady()) {
        return false;
    }
    caster.Hold();
    AbilityStart();
    const Vec3 direction = Normalized(WithY(aim));
    const Vec3 endPoint = Position() + direction * Reach(direction);
    if (IsOnline()) {
        RequestAction(direction, endPoint);
    } else {
        AbilityStartEffect(direction);
        lickRoutine = StartRoutine(Lick(Position(), endPoint));
    }
    return true;
}

// Gives the length of the lick. Crates do not shorten it, since the tongue breaks through them;
// the first other obstacle does. A wall at 5 units and a caster scale of 1 give 4, and a wall
// closer than that scale gives 0.
float PullSmack::Reach(Vec3 direction) const {
    if (!pullSO->isBlockByWall) {
        return Range();
    }
    for (const RaycastHit& hit :
         caster.SweepThrow(direction, pullSO->lickDetectionRadius, Range(), pullSO->obstacleMask)) {
        if (!hit.entity->Get<DestructableObject>()) {
            return std::clamp(hit.distance - entity->LocalScale().x, 0.0F, Range());
        }
    }
    return Range();
}

Routine PullSmack::Lick(Vec3 startPoint, Vec3 endPoint) {
    damagedBreakables.clear();
    co_await Seconds(pullSO->windUpDelay);
    for (float share = 0; share < 1;) {
        co_await NextFrame();
        // A duration of zero would divide by zero, so it counts as a full lick in one frame. The
        // tip is still checked at share 1 before the loop ends.
        share =
            pullSO->lickDuration > 0 ? Clamp01(share + Time::Delta() / pullSO->lickDuration) : 1;
        const Vec3 tip = Lerp(startPoint, endPoint, share);
        HitBreakables(tip);
        if (const Ref<PlayerHandler> victim = EnemyAt(tip)) {
            ReelIn(share);
            Smack(victim);
            break;
        }
    }
    co_await Seconds(pullSO->windDownDelay);
    Finish();
}

void PullSmack::HitBreakables(Vec3 tip) {
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(tip, pullSO->lickDetectionRadius, pullSO->obstacleMask)) {
        const Ref<DestructableObject> breakable = collider->Get<DestructableObject>();
        // The tip overlaps the same crate over several frames, so without this list it would take
        // damage in each of them.
        if (breakable && std::ranges::count(damagedBreakables, breakable) == 0) {
            damagedBreakables.push_back(breakable);
            breakable->DestroyObject(nullptr, Damage());
        }
    }
}

Ref<PlayerHandler> PullSmack::EnemyAt(Vec3 tip) const {
    for (const Ref<PlayerHandler>& other :
         Combat::CharactersWithin(tip, pullSO->lickDetectionRadius, pullSO->lickDetectionMask)) {
        if (caster.CanHit(*other)) {
            return other;
        }
    }
    return nullptr;
}

void PullSmack::Smack(Ref<PlayerHandler> victim) {
    AttachEffect(*victim, pullSO->hitVFX, kHitEffectLifeSpan);
    // No push is handed to Strike here. The fling is sent separately below, and only when Strike
    // returns false.
    if (Strike(victim, Damage(), 0)) {
        return;
    }
    KnockbackData fling =
        caster.PushAlong(-caster.Model().Forward(), pullSO->knockbackData->wallKnockback);
    // The fling goes against the caster's facing, so the victim must first cover the gap to the
    // caster. A pushback of 3 on a victim 5 units away becomes 8, which brings it down 3 units
    // behind.
    fling.pushbackDistance += Distance(Position(), victim->Position());
    Combat::Push(*victim, fling, nullptr);
}

void PullSmack::ReelIn(float share) {
    // The less tongue is out, the later the clip resumes: a share of 1 gives frame 20, the start
    // of the pull, while 0.25 gives 20 + 7 = 27, or 0.75 of the 36 frames.
    const int frame = kWindUpFrame + kLickFrame + static_cast<int>((1 - share) * kPullFrame);
    caster->anim->PlayFrom(kClip, static_cast<float>(frame) / kTotalFrame);
}

void PullSmack::Interupted() {
    // A stopped routine never reaches its own call to Finish, so it is made here.
    StopRoutine(lickRoutine);
    Finish();
}

void PullSmack::Finish() {
    AbilityEndEffect();
    ReleaseCaster();
}

void PullSmack::AbilityStartEffect(Vec3 direction) {
    caster.Hold();
    caster.Turn(direction);
    caster->EffectHandler()->ActivateVFXWithKey(kTongueKey);
    PlayCastAnimation();
    caster.Attach(pullSO->lickVFX, kLickEffectLifeSpan);
}

void PullSmack::AbilityHitEffect(Vec3 hitPosition, float remainingDistance) {
    // Despite its name the value is used as a share from 0 to 1, not as units.
    ReelIn(remainingDistance);
    EffectManager::SpawnVFXWithLifeSpan(pullSO->hitVFX, hitPosition, LookRotation(kForward),
                                        nullptr, kHitEffectLifeSpan);
}

void PullSmack::AbilityEndEffect() {
    caster->EffectHandler()->DeactivateVFXWithKey(kTongueKey);
}
