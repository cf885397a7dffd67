#pragma once

#include <vector>

#include "characters/character_bars.h"
#include "characters/character_part.h"

class DOT_Interactable;
class SfxSO;

/// A character's hit points. Damage comes in through `BasicMovement`, which also checks for the
/// knock-out. Online, the server writes the hit points and nothing comes back on its own.
class StunHandler : public CharacterPart {
public:
    /// Values of `specificTeamDamage`; any other is the index of the one team that can hurt.
    static constexpr int kHurtByAll = -1;
    static constexpr int kHurtByHazardsOnly = 99;

    bool isDebug = false;
    OptionalRef<HitPointBar> hud;
    OptionalRef<SfxSO> regenSFX;
    /// Seconds between two bites of a damaging area, such as gas or poison: shorter bites harder,
    /// since each bite takes the same; much longer and a character walks through unhurt.
    float DOTInterval = 1;
    FIELDS(isDebug, hud, regenSFX, DOTInterval)

    float currHp = 0;
    float maxHp = 0;
    bool isLocalPlayer = false;
    /// The share of incoming damage that is taken off.
    float damageReductionPercentage = 0;
    int specificTeamDamage = kHurtByAll;
    /// The game time at which the bar's timer runs out.
    float StunEndTime = 0;
    /// Raised by every change that leaves no hit points.
    Event<> OnDeath;
    /// Raised as the local player's blow, which the team filter refused, lands on the character.
    Event<> OnWrongTarget;

    void ReduceHp(float amount, bool isAttackerTheClient, Ref<::PlayerHandler> source);
    void ReduceHPPercentageBase(float fraction, bool isAttackerTheClient,
                                Ref<::PlayerHandler> source);
    /// Whether the team filter turns away blows from `source`: every blow where only hazards hurt,
    /// and, where only one team hurts, the blows of every other.
    bool IsImmuneTo(Ref<::PlayerHandler> source) const;
    /// Takes damage that has passed the team filter and the reduction.
    void ProcessDamange(float damage, bool isAttackerTheClient, int attackerID);
    /// Leaves a whole number from 0 to the maximum.
    void AdjustCurrHp(float offset);
    /// `isByLocalPlayer` credits the healing to the local player's statistics.
    void RegenHP(float amount, bool isByLocalPlayer);

    /// Starts the wait for regeneration anew.
    void ReActivateDecay();
    void ResetDecayCountdown() { ReActivateDecay(); }
    void StopAllDecay() { StopAllRoutines(); }
    /// Starts the bar's timer and refills the hit points over this time.
    void Respawning(float duration);

    bool IsMaxGauge() const { return currHp <= 0; }
    /// Empties the hit points without a knock-out.
    void InstantDeath();
    void ResetHP() { currHp = maxHp; }
    void SetCurrentHP(float hp) { currHp = hp; }
    void SetMaxHP(float hp) { maxHp = hp; }
    /// The first call fills the hit points; later ones keep the share that is left.
    void SetPlayerData(float newMaxHp, float triggerDelay, float interval, float percentage);

    /// The character enters or leaves a damaging area. The one entered last sets the damage.
    /// The damage over time that the area deals, as a share of full health.
    void AddDOTObject(Ref<DOT_Interactable> area, float damagePercentage);
    void RemoveDOTObject(Ref<DOT_Interactable> area);

    /// The character's place in the main camera's viewport; off screen without a camera.
    Vec3 viewPoint() const;

private:
    void OnStart() override;
    /// A character that is switched off leaves its damaging areas without an exit.
    void OnDisable() override { DOT_ObjList.clear(); }
    void OnFrame() override;
    void OnLateFrame() override;

    bool WarnOfWrongTarget(Ref<::PlayerHandler> source);
    void TakeReduced(float damage, bool isAttackerTheClient, Ref<::PlayerHandler> source);
    void ShowNumber(float amount, bool isHealing);
    Routine Regenerate();
    Routine Refill(float interval);
    void ReportGasKnockOut();

    bool isHpInit = false;
    float regenTriggerDuration = 0;
    float regenInterval = 0;
    float regenPercentage = 0;
    RoutineId regenRoutine = 0;
    float stunDuration = 0;
    std::vector<Ref<DOT_Interactable>> DOT_ObjList;
    float DOTTimeElapsed = 0;
    float DOTDamage = 0;
};
