/*
 * Keeps a character's hit points and shows them on its bar. A blow passes the team filter, is
 * lessened by the damage reduction, recorded and subtracted, and then restarts the countdown to
 * recovery. Recovery after a pause and the refill at a respawn both go through `RegenHP`. Damage
 * areas register themselves in a list, and `OnFrame` deals their damage at intervals through the
 * character's movement.
 */
#include "characters/stun_handler.h"

#include "analytics/game/session_recorder.h"
#include "characters/character_casts.h"
#include "characters/character_screens.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/player_handler_extension.h"
#include "characters/team_member.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "foundation/online_match.h"
#include "foundation/sound/sound_so.h"

REGISTER(StunHandler)

void StunHandler::OnStart() {
    CharacterCasts::link->casts(*PlayerHandler()).Add(this, &StunHandler::ResetDecayCountdown);
    if (hud) {
        hud->InitializeStunBar(isLocalPlayer ? HitPointBar::TYPE_LOCAL_PLAYER
                                             : PlayerHandler()->Team()->TeamId());
    }
}

void StunHandler::SetPlayerData(float newMaxHp, float triggerDelay, float interval,
                                float percentage) {
    // Keeps the share of hit points left: 500 of 1000 becomes 600 when the maximum rises to 1200.
    // The first call fills them up.
    currHp = isHpInit && maxHp > 0 ? newMaxHp * (currHp / maxHp) : newMaxHp;
    maxHp = newMaxHp;
    isHpInit = true;
    regenTriggerDuration = triggerDelay;
    regenInterval = interval;
    regenPercentage = percentage;
}

void StunHandler::ReduceHp(float amount, bool isAttackerTheClient, Ref<::PlayerHandler> source) {
    if (!IsImmuneTo(source)) {
        TakeReduced(amount, isAttackerTheClient, source);
    } else if (WarnOfWrongTarget(source)) {
        OnWrongTarget.Raise();
    }
}

void StunHandler::ReduceHPPercentageBase(float fraction, bool isAttackerTheClient,
                                         Ref<::PlayerHandler> source) {
    if (IsImmuneTo(source)) {
        // Unlike `ReduceHp`, this shows the text at most and does not raise `OnWrongTarget`.
        WarnOfWrongTarget(source);
    } else {
        TakeReduced(maxHp * fraction, isAttackerTheClient, source);
    }
}

bool StunHandler::IsImmuneTo(Ref<::PlayerHandler> source) const {
    // A negative `specificTeamDamage` lets everybody's blows through. Otherwise a value of 0
    // admits only sources of team 1, a value of 1 only those of team 2. A blow without a source
    // always passes.
    return specificTeamDamage >= 0 && source && source->Team()->TeamId() != specificTeamDamage + 1;
}

bool StunHandler::WarnOfWrongTarget(Ref<::PlayerHandler> source) {
    // A wall's blow counts as the victim's own, which the team filter refuses too; but the player
    // who was thrown against it aimed at nobody.
    const bool isOwnBlow = source.Id() == PlayerHandler().Id();
    if (specificTeamDamage == kHurtByHazardsOnly || isOwnBlow ||
        !PlayerHandlerExtension::GetIsLocalPlayer(source)) {
        return false;
    }
    if (hud) {
        hud->CreateTextFeedback("Wrong Target!", false);
    }
    return true;
}

void StunHandler::TakeReduced(float damage, bool isAttackerTheClient, Ref<::PlayerHandler> source) {
    const int attackerID = source ? source->roomCharacterID : SessionRecorder::kNoSlot;
    // A reduction of 0.25 turns 200 damage into 150.
    ProcessDamange(damage * (1 - damageReductionPercentage), isAttackerTheClient, attackerID);
}

void StunHandler::ProcessDamange(float damage, bool isAttackerTheClient, int attackerID) {
    Log::Info(Format("DAMAGE DEALT! {0}", damage));
    if (isAttackerTheClient) {
        SessionRecorder::AddDamage(CeilToInt(damage));
    }
    // Recorded before the clamp, so a blow of 300 against 100 hit points left counts as 300.
    SessionRecorder::AddPlayerDamageDealt(damage, attackerID);
    SessionRecorder::AddPlayerDamageTaken(damage, PlayerHandler()->roomCharacterID);
    AdjustCurrHp(-damage);
    ShowNumber(damage, false);
    ReActivateDecay();
}

void StunHandler::AdjustCurrHp(float offset) {
    // Rounding after the clamp makes a remainder below half a point a death. The event is raised
    // by every call that ends at 0, not just the first.
    currHp = RoundToInt(std::clamp(currHp + offset, 0.0F, maxHp));
    if (currHp == 0) {
        OnDeath.Raise();
    }
}

void StunHandler::InstantDeath() {
    // Set directly, without `AdjustCurrHp`, so `OnDeath` is not raised here.
    currHp = 0;
    ReActivateDecay();
}

void StunHandler::ShowNumber(float amount, bool isHealing) {
    if (hud) {
        hud->CreateTextFeedback(std::to_string(FloorToInt(amount)), isHealing);
    }
}

void StunHandler::RegenHP(float amount, bool isByLocalPlayer) {
    if (isByLocalPlayer) {
        SessionRecorder::AddHeal(static_cast<int>(amount));
    }
    if (regenSFX) {
        regenSFX->Play3DSound(Position());
    }
    currHp = std::clamp(currHp + amount, 0.0F, maxHp);
    // The text and the record take the full amount, even where the maximum cuts the gain short.
    ShowNumber(amount, true);
    SessionRecorder::AddHealthRegenerated(PlayerHandler()->roomCharacterID, amount);
}

void StunHandler::ReActivateDecay() {
    if (OnlineMatch::IsPlayingMulti()) {
        return;
    }
    // Stopping the old routine first keeps a single countdown running, and makes the wait start
    // over.
    StopRoutine(regenRoutine);
    // Off the field, as a minion is once it vanished, nothing recovers until the next blow or cast.
    if (entity->IsActive()) {
        regenRoutine = StartRoutine(Regenerate());
    }
}

Routine StunHandler::Regenerate() {
    co_await Seconds(regenTriggerDuration);
    while (currHp < maxHp) {
        // The first portion comes as soon as the delay is over; the interval separates the later
        // ones.
        RegenHP(maxHp * regenPercentage, false);
        co_await Seconds(regenInterval);
    }
}

void StunHandler::Respawning(float duration) {
    StunEndTime = Time::Now() + duration;
    stunDuration = duration;
    // From 0, the refill takes as long as the respawn: with 2 seconds and a percentage of 0.25,
    // four portions come 0.5 seconds apart.
    StartRoutine(Refill(duration * regenPercentage));
}

Routine StunHandler::Refill(float interval) {
    // At a percentage of 0 the hit points would never rise and the loop would not end.
    while (currHp < maxHp && regenPercentage > 0) {
        co_await Seconds(interval);
        RegenHP(maxHp * regenPercentage, false);
    }
}

void StunHandler::AddDOTObject(Ref<DOT_Interactable> area, float damagePercentage) {
    if (std::ranges::find(DOT_ObjList, area) == DOT_ObjList.end()) {
        DOT_ObjList.push_back(area);
        // The area entered last sets the damage for all of them; it does not add up.
        DOTDamage = damagePercentage;
    }
}

void StunHandler::RemoveDOTObject(Ref<DOT_Interactable> area) {
    std::erase(DOT_ObjList, area);
    if (DOT_ObjList.empty()) {
        // Cleared only when the last area is left, so crossing between overlapping areas does not
        // restart the wait.
        DOTTimeElapsed = 0;
    }
}

void StunHandler::OnFrame() {
    const ::BasicMovement& movement = *PlayerHandler()->BasicMovement();
    // The elapsed time is kept here, so invincibility pauses the wait without resetting it.
    if (DOT_ObjList.empty() || movement.IsInvincible || movement.IsRespawning) {
        return;
    }
    if (DOTTimeElapsed <= DOTInterval) {
        DOTTimeElapsed += Time::Delta();
        return;
    }
    if (isDebug) {
        Log::Error(Format("Damage Over Time Update : {0}", DOTDamage));
    }
    DOTTimeElapsed = 0;
    if (PlayerHandler()->BasicMovement()->ReduceHealthPercentageBase(1, DOTDamage, false, nullptr,
                                                                     false)) {
        ReportGasKnockOut();
    }
}

void StunHandler::ReportGasKnockOut() {
    // Helpers are knocked out without a screen.
    if (!PlayerHandler()->isMinorCharacter) {
        CharacterScreens::Show(&CharacterScreens::gasKnockOut, *PlayerHandler());
    }
    if (isLocalPlayer) {
        SessionRecorder::AddDeath();
    }
}

void StunHandler::OnLateFrame() {
    if (!hud) {
        return;
    }
    hud->SetStunBar(maxHp > 0 ? currHp / maxHp : 0, currHp);
    // Falls from 1 to 0 as the respawn time runs out. The check avoids dividing by zero before any
    // respawn has set a duration.
    hud->SetTimer(stunDuration > 0 ? Clamp01((StunEndTime - Time::Now()) / stunDuration) : 0);
}

Vec3 StunHandler::viewPoint() const {
    const Ref<Camera> camera = Camera::Main();
    // Without a camera the point lies outside the 0 to 1 range of the viewport, and so reads as
    // off screen.
    return camera ? camera->WorldToViewport(Position()) : Vec3(-2, -2, 0);
}
