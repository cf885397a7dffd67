/*
 * Runs an ambush: Execute starts the Invisible routine, which fades and speeds up the caster and
 * then waits. Impact strikes and ends the cast when the wait runs out, or earlier when OnFrame
 * finds a target in the caster's way; Interupted ends it without a blow. Both ends pass through
 * Reappear, which undoes the start, so whatever is newly changed at the start needs its
 * counterpart there.
 */
#include "abilities/stealth/boo_normal.h"

#include "abilities/ability_settings.h"
#include "abilities/online_casts.h"
#include "arena/bushes/brush_interactable.h"
#include "arena/spawning/ground_indicator.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "foundation/online_match.h"

REGISTER(BooNormalSO)

namespace {

constexpr float kReappearDuration = 0.5F;

}  // namespace

void BooNormalSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<BooNormal>(this);
}

bool BooNormal::Execute(Vec3, bool) {
    // The routine's id is kept so that Impact and Interupted can stop the wait.
    return ExecuteInPlace([this] { abilityRoutine = StartRoutine(Invisible()); });
}

Routine BooNormal::Invisible() {
    AbilityStartEffect(Vec3(0));
    boost.Apply(caster.Movement(), so->speedIncrementPercentage);
    co_await Seconds(so->invisibleDuration);
    Impact();
}

void BooNormal::OnFrame() {
    if (!IsCasting || IsOnline()) {
        return;
    }
    if (caster.FirstTarget(caster.ContactsAhead(caster.Model().Forward(),
                                                so->characterCollisionWidth, so->characterLayer))) {
        Impact();
    }
}

void BooNormal::Impact() {
    for (const Ref<PlayerHandler>& victim :
         caster.TargetsWithin(so->impactRadius, so->characterLayer)) {
        Strike(victim, Damage(), 0, caster.PushAway(*victim, so->knockbackSO->wallKnockback));
    }
    Combat::KnockBreakablesWithin(Position(), so->impactRadius, so->obstacleLayer);
    // When a bump brings the scare forward, the routine is still waiting. Left running, it would
    // call Impact a second time once its seconds were up.
    StopRoutine(abilityRoutine);
    // The end of a cast puts the animator back to idle, so the scare is shown after it.
    AbilityEnd();
    AbilityEndEffect();
}

void BooNormal::Interupted() {
    StopRoutine(abilityRoutine);
    AbilityEnd();
    // Reappear is called directly rather than through AbilityEndEffect, so the caster returns
    // without the scare's animation and effect.
    Reappear();
}

void BooNormal::AbilityStartEffect(Vec3) {
    caster.SetInvincible(true);
    caster->Get<BrushInteractable>()->SetOverrideOpacity(
        IsOnLocalPlayersSide() ? so->fadeOpacity : so->enemyFadeOpacity, so->fadeDuration);
    ShowBotRing(false);
    caster.Announce(so->abilitySFX);
}

void BooNormal::AbilityEndEffect() {
    Reappear();
    PlayCastAnimation();
    caster.Attach(caster.ForSide(so->vfx, so->enemyVfx), so->vfxDuration);
}

void BooNormal::Reappear() {
    boost.Remove(caster.Movement());
    caster->Get<BrushInteractable>()->RemoveOverrideOpacity(1, kReappearDuration);
    caster.SetInvincible(false);
    ShowBotRing(true);
}

bool BooNormal::IsOnLocalPlayersSide() const {
    if (IsOnline()) {
        return OnlineCasts::link->participantOf(*caster.Character()).clientTeam ==
               OnlineMatch::LocalClientTeamID();
    }
    return caster.TeamID() == BrushInteractable::ClientTeam;
}

void BooNormal::ShowBotRing(bool isShown) const {
    // The ring is looked up first because a bot may have none.
    if (caster->isAI && caster->Get<GroundIndicator>()) {
        caster->Get<GroundIndicator>()->ActivateIndicator(isShown);
    }
}
