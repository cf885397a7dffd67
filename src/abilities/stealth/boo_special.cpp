/*
 * Hides and speeds up the caster for a set time, while enemies who come near are made to flee and
 * are drained of health. Two clocks run side by side: the AbilitySequences routine times the cast,
 * and OnFrame counts down each entry of terrifiedPlayers. New victims are added only during the
 * cast, but those already listed are haunted until their own time ends. Entries leave the list
 * through Calm, which ends the victim's fear.
 */
#include "abilities/stealth/boo_special.h"

#include <algorithm>

#include "abilities/ability_settings.h"
#include "arena/bushes/brush_interactable.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/player_handler_extension.h"
#include "characters/stun_handler.h"
#include "foundation/effects/effect_manager.h"

REGISTER(BooSpecialSO)

namespace {

constexpr float kFadeDuration = 0.3F;

}  // namespace

void BooSpecialSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<BooSpecial>(this);
}

bool BooSpecial::Execute(Vec3, bool) {
    return ExecuteInPlace([this] { StartRoutine(AbilitySequences()); });
}

Routine BooSpecial::AbilitySequences() {
    AbilityStartEffect(Vec3(0));
    boost.Apply(caster.Movement(), so->speedModifierPercentage);
    co_await Seconds(so->abilityDuration);
    boost.Remove(caster.Movement());
    AbilityEnd();
    AbilityEndEffect();
}

void BooSpecial::OnFrame() {
    // Terror is counted in frames, which go on while the match stands still.
    if (IsOnline() || Time::Delta() == 0) {
        return;
    }
    if (IsCasting) {
        DetectPlayer();
    }
    // The list is moved out and rebuilt from the entries that go on, so dropping one cannot upset
    // the loop. If one of three victims is calmed, two are put back.
    for (TerrifiedPlayer& entry : std::exchange(terrifiedPlayers, {})) {
        if (Haunt(entry)) {
            terrifiedPlayers.push_back(entry);
        } else {
            Calm(entry);
        }
    }
}

// A caster that is out of the match must not leave its victims unable to cast.
void BooSpecial::OnDisable() {
    std::ranges::for_each(std::exchange(terrifiedPlayers, {}), Calm);
}

void BooSpecial::DetectPlayer() {
    for (const Ref<PlayerHandler>& other :
         Combat::CharactersWithin(Position(), so->effectRadius, so->characterLayer)) {
        // A listed victim is skipped, so staying close does not renew its terror. Once that has
        // run out, the next frame can catch it afresh if the cast still lasts.
        if (!caster.IsAlly(*other) &&
            std::ranges::count(terrifiedPlayers, other, &TerrifiedPlayer::playerHandler) == 0) {
            Terrify(other);
        }
    }
}

void BooSpecial::Terrify(Ref<PlayerHandler> enemy) {
    BasicMovement& movement = *enemy->BasicMovement();
    movement.InteruptMovementAbility.Raise();
    // The heading points from the caster to the enemy and is set once, so the enemy flees from
    // where the caster stood at this moment.
    movement.SetSteering(Normalized(enemy->Position() - Position()), so->debuffDuration);
    movement.IsFeared = true;
    // The drain timer starts at the full delay, so the first drain does not come at once.
    terrifiedPlayers.push_back({so->debuffDuration, so->delayPerDrain, enemy,
                                AttachEffect(*enemy, so->fearVFX, so->debuffDuration)});
}

bool BooSpecial::Haunt(TerrifiedPlayer& entry) {
    const Ref<PlayerHandler> victim = entry.playerHandler;
    if (!victim || !victim->IsRunning()) {
        return false;
    }
    // Each frame takes off one physics step, whatever the frame's real length. With a step of
    // 0.02, a terror of 2 s lasts about 100 frames.
    entry.durationRemaining -= Time::kPhysicsStep;
    entry.durationTillNextDrain -= Time::kPhysicsStep;
    // Out of reach, a due drain is not lost: the timer goes on below zero, and the drain falls on
    // the first frame that the victim is back within the radius.
    if (entry.durationTillNextDrain <= 0 &&
        Distance(victim->Position(), Position()) <= so->effectRadius) {
        entry.durationTillNextDrain = so->delayPerDrain;
        // A drain can end the terror early, before its duration has run out.
        if (!Drain(victim)) {
            return false;
        }
    }
    return entry.durationRemaining > 0;
}

bool BooSpecial::Drain(Ref<PlayerHandler> victim) {
    // With a Damage() of 1000, a damage modifier of 0.2 and a heal share of 0.5, the drain is 200
    // and the caster gets 100.
    const float drain = Damage() * so->damageModifierPercentage;
    caster->StunHandler()->RegenHP(drain * so->healPercentage,
                                   PlayerHandlerExtension::GetIsLocalPlayer(caster.Character()));
    if (victim->BasicMovement()->IsRespawning || victim->BasicMovement()->IsInvincible) {
        return false;
    }
    EffectManager::SpawnVFXTowardTarget(caster.ForSide(so->drainVFX, so->enemyDrainVFX),
                                        victim->Position(), GetEntity(), so->drainVfxTravelDuration,
                                        so->drainVFXDuration);
    return !Strike(victim, drain, 0);
}

void BooSpecial::Calm(const TerrifiedPlayer& entry) {
    // The effect is dealt with before the victim is checked, so it is removed even if the victim
    // no longer exists.
    if (entry.vfx) {
        entry.vfx->GetEntity()->Destroy();
    }
    if (!entry.playerHandler) {
        return;
    }
    BasicMovement& movement = *entry.playerHandler->BasicMovement();
    movement.IsFeared = false;
    // Steering only runs out by walking, so it would wait for the respawn.
    if (movement.IsRespawning) {
        movement.RemoveSteering();
    }
}

void BooSpecial::AbilityStartEffect(Vec3) {
    PlayCastAnimation();
    // The opacity is 0 for both sides; only the attached effects differ by side.
    caster->Get<BrushInteractable>()->SetOverrideOpacity(0, kFadeDuration);
    caster.Attach(caster.ForSide(so->spawnVFX, so->enemySpawnVFX), so->spawnVFXDuration);
    caster.Attach(caster.ForSide(so->vfx, so->enemyVFX), so->vfxDuration);
    caster.Play(so->abilitySFX);
}

void BooSpecial::AbilityEndEffect() {
    caster->Get<BrushInteractable>()->RemoveOverrideOpacity(1, kFadeDuration);
    EffectManager::SpawnVFXWithLifeSpan(caster.ForSide(so->despawnVFX, so->enemyDespawnVFX),
                                        Position(), LookRotation(-kForward), caster->model,
                                        so->despawnVFXDuration);
}
