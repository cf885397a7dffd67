/*
 * Keeps the blink's cast and movement but replaces its strikes with a hit on arrival and a delayed
 * pull. Impact frees the caster at once and schedules Pull, which strikes again, drags the
 * survivors and schedules AbilityEnd. The inherited routine also calls AbilityEnd just before
 * Impact, so the method runs twice in a full offline cast. A knock-out by either strike resets the
 * cooldown.
 */
#include "abilities/blinks/rift_walk.h"

#include "abilities/ability_settings.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "foundation/effects/effect_manager.h"

REGISTER(RiftWalkSO)

namespace {

constexpr float kDragStunDuration = 3;

}  // namespace

void RiftWalkSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<RiftWalk>(this);
}

void RiftWalkSO::OnLoaded() {
    // Its end neither starts a cooldown nor lifts an immunity.
    if (maxCharges < 1 || isCCImmune) {
        throw std::invalid_argument("a rift walk needs at least one charge, and no isCCImmune");
    }
}

// Both references name the same asset. The base call is needed because the inherited blink code
// reads its own.
void RiftWalk::SetDataSO(Ref<AbilitySO> so) {
    Blink::SetDataSO(so);
    superSO = so.As<RiftWalkSO>();
}

// Replaces the inherited end instead of extending it, and clears nothing but the casting state.
void RiftWalk::AbilityEnd() {
    AbilityHandler& handler = *caster->AbilityHandler();
    IsCasting = handler.IsCasting = false;
    handler.CurrCastingAbilityType = Ability::NONE;
}

void RiftWalk::Impact(Vec3) {
    const RiftWalkSO& so = *superSO;
    Combat::KnockBreakablesWithin(Position(), so.impactRadius, so.obstacleMask);
    for (const Ref<PlayerHandler>& victim : caster.TargetsWithin(so.impactRadius, so.impactMask)) {
        ShowHit(*victim);
        if (Strike(victim, Combat::Rounded(Damage() * so.instantDmgMultiplier),
                   so.knockback.stunDuration)) {
            ResetCooldown();
        }
    }
    ShowRift();
    // The arrival point is copied now, because the caster is free to walk away before the pull and
    // the rift must stay where it opened.
    const auto pull = [this, rift = Position()] { Pull(rift); };
    Tween::After(so.delayBeforePull, {this, pull}).BoundTo(entity);
    caster.SetInvincible(false);
    caster.Release();
}

void RiftWalk::Pull(Vec3 pullPosition) {
    const RiftWalkSO& so = *superSO;
    for (const Ref<PlayerHandler>& victim :
         Combat::CharactersWithin(pullPosition, so.pullRadius, so.impactMask)) {
        // This search starts from a point and knows nothing of the caster, so whom it may hit is
        // checked here.
        if (!caster.CanHit(*victim)) {
            continue;
        }
        // The strike itself stuns for 0 seconds; the drag brings its own stun. A victim that is
        // knocked out or immune to crowd control is not dragged.
        if (Strike(victim, Combat::Rounded(Damage() * so.pullDmgMultiplier), 0)) {
            ResetCooldown();
        } else if (!victim->BasicMovement()->IsCCImmune) {
            Drag(*victim, pullPosition);
        }
    }
    // Scheduled even if the pull caught nobody.
    Tween::After(so.pullDuration, {this, &RiftWalk::AbilityEnd}).BoundTo(entity);
}

// The push distance is the victim's distance from the rift, so on level ground the drag ends on
// it. From (4, 0, 3) to a rift at the origin, the direction is (-0.8, 0, -0.6) and the distance 5.
void RiftWalk::Drag(PlayerHandler& victim, Vec3 pullPosition) {
    const RiftWalkSO& so = *superSO;
    const Vec3 way = pullPosition - victim.Position();
    const KnockbackData drag(Normalized(WithY(way)),
                             {.pushbackDistance = Length(way),
                              .pushbackDuration = so.pullDuration,
                              .pushBackHeight = so.pullUpHeight,
                              .stunDuration = kDragStunDuration,
                              .tweenType = so.pullTween,
                              .upEase = so.upTween,
                              .downEase = so.downTween},
                             caster->IsClient(), false);
    victim.BasicMovement()->KnockBack(drag, false, false, KillCredit(), 0);
}

void RiftWalk::AbilityEndEffect() {
    SpawnEndVFX();
    ShowRift();
}

void RiftWalk::SpawnEndVFX() {
    ShowInSideColor(caster.ForSide(superSO->vfxTemplateEnd, superSO->enemyVFXEnd),
                    superSO->endVfxDuration);
}

void RiftWalk::ShowRift() const {
    caster.Play(superSO->impactSFX);
    ShowInSideColor(superSO->pullVFX, superSO->pullVFXDuration);
}

// One effect serves both sides by being tinted after it appears. Leave may yield nothing, and then
// there is nothing to tint.
void RiftWalk::ShowInSideColor(const Ref<ParticleSystem>& effect, float lifeSpan) const {
    if (const Ref<ParticleSystem> shown = caster.Leave(effect, lifeSpan)) {
        EffectManager::ChangeVFXColorIncludeChilds(
            shown, caster.ForSide(superSO->friendlyColor, superSO->hostileColor));
    }
}
