/*
 * Takes a cast from the readiness check through its start and end to the wait for the next one. An
 * ability works in one of two modes, set by its asset: with charges, the start spends one and a
 * single routine refills them; without, the end sets the time at which the cooldown is over. Start
 * and end also write the cast into the character's `AbilityHandler`, which refuses other casts
 * meanwhile, so a start without its end leaves the handler blocked.
 */
#include "abilities/abilities.h"

#include <algorithm>

#include "abilities/ability_handler.h"
#include "abilities/online_casts.h"
#include "abilities/skill_indicator.h"
#include "arena/match/game_state_manager.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/player_handler_extension.h"
#include "engine/animation/animator.h"
#include "foundation/game_room_settings.h"
#include "foundation/online_match.h"
#include "foundation/sound/sound_so.h"

namespace {

constexpr float kQuickCoolDownScale = 0.6F;

int LocalPlayersTeam() {
    if (OnlineMatch::IsPlayingMulti()) {
        return OnlineMatch::LocalClientTeamID();
    }
    return GameRoomSettings::clientTeamID();
}

}  // namespace

void Abilities::SetAbilitySO(Ref<AbilitySO> so) {
    abilitySO = so;
    CurrCharges = MaxCharges = so->maxCharges;
}

void Abilities::OnCreate() {
    caster = Caster(Get<PlayerHandler>());
}

void Abilities::OnStart() {
    Init();
    GameStateManager::OnPhaseChange().Add(this, &Abilities::ShorternCoolDown);
    ShowSuperReady();
}

bool Abilities::IsReady() const {
    // With charges, one in stock is enough even while others refill: at 1 of 3, `cooldownTime` may
    // lie ahead and the ability is still ready.
    const bool isRested = MaxCharges > 0 ? CurrCharges > 0 : Time::Now() >= cooldownTime;
    if (IsCasting || !isRested) {
        return false;
    }
    const BasicMovement& movement = caster.Movement();
    if (!IsOnline() && !movement.IsMovementActivate()) {
        return false;
    }
    return !movement.IsStunned && !movement.IsRespawning && !movement.IsFeared &&
           !movement.IsOnSpawnPlatform;
}

void Abilities::MarkCast() {
    AbilityHandler& handler = *caster->AbilityHandler();
    IsCasting = true;
    handler.CurrCastingAbilityType = abilitySO->abilityType;
    handler.AbilityExecuteTime = Time::Now();
}

void Abilities::AbilityStart() {
    MarkCast();
    caster->AbilityHandler()->IsCasting = true;
    caster.Movement().IsCCImmune = abilitySO->isCCImmune;
    if (const Ref<SkillIndicator> ring = SuperRing()) {
        ring->SetSuperUsing();
    }
    caster.Announce(abilitySO->abilitySFX);
    if (MaxCharges > 0) {
        CurrCharges = std::max(CurrCharges - 1, 0);
        StartRechargeRoutine();
    }
}

void Abilities::AbilityEnd() {
    if (MaxCharges <= 0) {
        // The cooldown counts from the end of the cast: one that starts at 10 s, lasts 2 s and
        // cools down for 5 s is ready again at 17 s.
        cooldownTime = Time::Now() + CoolDownDuration();
    }
    AbilityHandler& handler = *caster->AbilityHandler();
    IsCasting = handler.IsCasting = false;
    handler.CurrCastingAbilityType = Ability::NONE;
    caster.Movement().IsCCImmune = false;
    caster->anim->Play("idle");
    if (const Ref<SkillIndicator> ring = SuperRing()) {
        ring->SetSuperNotReady();
    }
}

float Abilities::CoolDownRemaining() const {
    return std::max(cooldownTime - Time::Now(), 0.0F);
}

void Abilities::ResetCooldown() {
    // The running wait is dropped and, if charges are still missing, begun anew at full length: 1
    // of 3 becomes 2, with a fresh wait for the third. Without charges the count stays 0, and
    // clearing the time is what makes the ability ready.
    StopRoutine(rechargeRoutine);
    rechargeRoutine = 0;
    cooldownTime = 0;
    ShowSuperReady();
    CurrCharges = std::min(CurrCharges + 1, MaxCharges);
    if (CurrCharges < MaxCharges) {
        StartRechargeRoutine();
    }
}

void Abilities::ShorternCoolDown(int phase) {
    if (phase == GameStateManager::kFastPhase) {
        coolDownScale = kQuickCoolDownScale;
    }
}

void Abilities::StartRechargeRoutine() {
    // One routine refills every missing charge, so a cast during it must not start another. At 5 s
    // a charge, casts at 0 s and 1 s are made good at 5 s and 10 s. The duration is fixed when the
    // routine starts, so the shorter one of the fast phase applies from the next routine on.
    if (!IsRoutineRunning(rechargeRoutine)) {
        rechargeRoutine = StartRoutine(Recharge(CoolDownDuration()));
    }
}

Routine Abilities::Recharge(float duration) {
    while (CurrCharges < MaxCharges) {
        cooldownTime = Time::Now() + duration;
        co_await Seconds(duration);
        CurrCharges = std::min(CurrCharges + 1, MaxCharges);
        if (abilitySO->abilityRechargedSFX &&
            PlayerHandlerExtension::GetIsLocalPlayer(caster.Character())) {
            abilitySO->abilityRechargedSFX->PlaySound();
        }
        ShowSuperReady();
    }
}

Ref<SkillIndicator> Abilities::SuperRing() const {
    if (AttackType() != ATKType::SUPER) {
        return nullptr;
    }
    return caster->AbilityHandler()->skillIndicator;
}

void Abilities::ShowSuperReady() {
    if (const Ref<SkillIndicator> ring = SuperRing()) {
        // True when the caster is not on the team of the player at this device.
        ring->SetSuperReady(caster.TeamID() != LocalPlayersTeam());
    }
}

void Abilities::ListenForInterruptions() {
    caster.Movement().InteruptMovementAbility.Add(this, [this] {
        if (IsCasting) {
            Interupted();
        }
    });
}

void Abilities::ListenForKnockOut() {
    caster.Movement().InteruptMovementAbility.Add(this, [this] {
        if (IsCasting && caster.IsKnockedOut()) {
            Interupted();
        }
    });
}

void Abilities::ReleaseCaster() {
    caster.Release();
    AbilityEnd();
}

bool Abilities::IsOnline() {
    return OnlineMatch::IsPlayingMulti();
}

void Abilities::RequestAction(Vec3 direction, Vec3 endPos) {
    const OnlineCasts::Link& online = *OnlineCasts::link;
    online.sendAction(static_cast<int>(abilitySO->abilityType), direction, endPos,
                      online.participantOf(*caster.Character()).netId);
}

void Abilities::PlayCastAnimation() {
    if (!abilitySO->executeAnim.empty()) {
        caster->anim->SetTrigger(abilitySO->executeAnim);
    }
}
