/*
 * Turns a dash into a chain of jumps. Until the first contact the tween of Dash leads, and its
 * arrival releases the caster; the contact sets isChainStart and starts Chain, which from then on
 * picks targets, moves the caster and releases it. AbilityStart has to reset this state before the
 * tween sets off, and AbilityEnd makes the caster visible and vulnerable again. An enemy enters
 * currCollidedPlayer once and is not chosen again in that cast.
 */
#include "abilities/dashes/lightning_dash.h"

#include <algorithm>

#include "abilities/ability_settings.h"
#include "arena/level/level_obj_base.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "foundation/game_debug.h"

REGISTER(LightningDashSO)

namespace {

constexpr float kSparkLifeSpan = 1;
constexpr float kEndEffectLifeSpan = 2;

bool CanBeLinked(const PlayerHandler& character) {
    // Unlike other hits, a link reaches the stunned. A minion knocked out while a jump is on its
    // way has left the field, as a respawning character has.
    const BasicMovement& movement = *character.BasicMovement();
    return !movement.IsInvincible && !movement.IsRespawning && character.GetEntity()->IsActive();
}

}  // namespace

void LightningDashSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<LightningDash>(this);
}

void LightningDash::SetDataSO(Ref<AbilitySO> so) {
    Dash::SetDataSO(so);
    lightningDashSO = so.As<LightningDashSO>();
}

void LightningDash::AbilityStart() {
    Dash::AbilityStart();
    caster.SetInvincible(true);
    currCollidedPlayer.clear();
    isChainStart = false;
}

void LightningDash::DashTween(Vec3 movePos, float targetDistance) {
    ShowDash();
    caster->SetMeshesActive(false);
    const auto arrive = [this] {
        // The first contact can come just before the tween arrives; releasing here would then end
        // the cast under the running chain.
        if (!isChainStart) {
            ReleaseCaster();
        }
    };
    SetOff(movePos, targetDistance, {this, arrive});
}

void LightningDash::PlayDashVFX() {
    const LightningDashSO& so = *lightningDashSO;
    caster.Attach(caster.ForSide(so.dashVFX, so.enemyDashVFX), so.vfxLastingDuration);
}

void LightningDash::CheckCharacterCollision(const Hits& characterHits) {
    const Ref<PlayerHandler> victim = caster.FirstTarget(characterHits);
    if (!victim || isChainStart) {
        return;
    }
    // No push is passed for the first contact, unlike for the later links. Strike reports a
    // knock-out, and only a victim still standing and open to crowd control gets the extra stun.
    const bool isKnockedOut = Strike(victim, DamageTo(*victim), dashSO->Push().stunDuration);
    if (!isKnockedOut && !victim->BasicMovement()->IsCCImmune) {
        victim->BasicMovement()->Stun(lightningDashSO->stunDuration);
    }
    currCollidedPlayer.insert(victim.Id());
    // Set before the routine starts, so that from its first step neither an arrival nor another
    // contact can interfere.
    isChainStart = true;
    chainRoutine = StartRoutine(Chain());
}

Routine LightningDash::Chain() {
    const LightningDashSO& so = *lightningDashSO;
    float strikeCount = 0;
    while (const Ref<PlayerHandler> target = NextTarget()) {
        GameDebug::Log("Chain : " + target->Name());
        const float seconds = strikeCount == 0 ? so.blinkDelay : so.linkDelay;
        Blink(*target, seconds);
        co_await Seconds(seconds);
        // The tween lasts as long as the wait, so the end of the frame is awaited to let the
        // caster's last step happen before the strike.
        co_await EndOfFrame();
        // The limit is tested after a strike: with 3, the count runs 1, 2, 3 and the chain ends;
        // with 0, it ends after the first jump. A failed link ends the chain uncounted. With
        // delays of 0.2 and 0.1, three jumps take about 0.4 seconds.
        if (!StrikeLink(target) || ++strikeCount >= so.maxStrikeCount) {
            break;
        }
    }
    ReleaseCaster();
}

Ref<PlayerHandler> LightningDash::NextTarget() const {
    // Interupted ignores a stun during the chain; it takes effect here, between two jumps.
    if (caster.Movement().IsStunned || caster.Movement().IsRespawning) {
        return nullptr;
    }
    // The search is centred on where the caster stands now, so the chain can lead further than one
    // range from where it began.
    Characters candidates = Combat::CharactersWithin(Position(), Range(), dashSO->characterLayer);
    std::erase_if(candidates, [&](const Ref<PlayerHandler>& other) {
        return caster.IsAlly(*other) || !CanBeLinked(*other) ||
               currCollidedPlayer.contains(other.Id());
    });
    const auto nearest = std::ranges::min_element(
        candidates, {}, [&](const auto& other) { return Distance(Position(), other->Position()); });
    return nearest == candidates.end() ? nullptr : *nearest;
}

void LightningDash::Blink(const PlayerHandler& target, float seconds) {
    currCollidedPlayer.insert(target.Id());
    caster.Play(lightningDashSO->blinkSFX);
    RotateModel(target.Position());
    // On the first jump the dash's own tween may still be running, and two tweens would pull the
    // caster to different places.
    Tween::Cancel(dashTweenID);
    dashTweenID = caster.Travel(target.Position(), seconds, Ease::Linear, nullptr);
}

bool LightningDash::StrikeLink(Ref<PlayerHandler> target) {
    // The target was valid when the jump began, but may be gone after the wait.
    if (!target) {
        return false;
    }
    const LightningDashSO& so = *lightningDashSO;
    AttachEffect(*target, caster.ForSide(so.hitSpark, so.enemyHitSpark), kSparkLifeSpan);
    if (!CanBeLinked(*target)) {
        return false;
    }
    if (!Strike(target, Damage(), 0)) {
        // The push follows the direction of the original dash, not of the jump, since only Dashing
        // sets it.
        KnockbackData push = caster.PushAlong(direction, so.Push());
        push.isRemovedOrb = false;
        Combat::Push(*target, push, nullptr);
    }
    return true;
}

void LightningDash::CheckForWallCollision(const Hits& wallHits) {
    Dash::CheckForWallCollision(wallHits);
    const auto isBoundary = [](const RaycastHit& hit) {
        return Combat::IsMapObject(*hit.entity, ObjectTypeID::BOUNDARIES);
    };
    if (std::ranges::any_of(wallHits, isBoundary)) {
        Interupted();
    }
}

void LightningDash::Interupted() {
    // Once the chain runs, only a knock-out may break it off, so touching a boundary has no effect
    // either.
    if (isChainStart && !caster.IsKnockedOut()) {
        return;
    }
    // Stopped before the release, or the chain would go on jumping with a caster whose cast is
    // over.
    StopRoutine(chainRoutine);
    Dash::Interupted();
}

void LightningDash::AbilityEnd() {
    Dash::AbilityEnd();
    const LightningDashSO& so = *lightningDashSO;
    caster.Attach(caster.ForSide(so.dashEndVFX, so.enemyDashEndVFX), kEndEffectLifeSpan);
    caster->SetMeshesActive(true);
    caster.SetInvincible(false);
}
