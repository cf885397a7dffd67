#pragma once

#include "abilities/ability_so.h"
#include "abilities/steps/caster.h"
#include "engine/scene/component.h"

class SkillIndicator;

/// Base of every ability: a component on the character, made by its settings asset and cast by the
/// `AbilityHandler`. It keeps readiness, cooldown and charges, and credits knock-outs.
///
/// `Execute` starts a cast with `AbilityStart`, and every way out of it must reach `AbilityEnd`.
/// Online, most abilities then only call `RequestAction`; the server's answers arrive as calls of
/// the three effect hooks and of `AbilityEnd`.
class Abilities : public Component {
public:
    Ref<AbilitySO> abilitySO;
    Event<> OnKillEnemy;
    bool IsCasting = false;
    int CurrCharges = 0;
    /// With 0 or less, the ability waits for its cooldown instead.
    int MaxCharges = 0;

    /// `aim` is an offset from the caster, not a point. False if the ability cannot be cast now.
    virtual bool Execute(Vec3 /*aim*/, bool /*isTap*/) { return false; }
    bool IsReady() const;
    ATKType AttackType() const { return abilitySO->atkType; }

    /// The game time at which the cooldown ends or the next charge comes back.
    float CoolDownTime() const { return cooldownTime; }
    float CoolDownDuration() const { return abilitySO->CooldownDuration() * coolDownScale; }
    float CoolDownRemaining() const;
    /// Gives back the cooldown, or one charge.
    virtual void ResetCooldown();
    /// From the match's second phase on, cooldowns that have yet to start are shorter.
    void ShorternCoolDown(int phase);

    virtual void SetAbilitySO(Ref<AbilitySO> so);
    /// Where a subclass keeps the asset under its own settings type.
    virtual void SetDataSO(Ref<AbilitySO> /*so*/) {}

    virtual void AbilityStart();
    virtual void AbilityEnd();
    virtual void OnHit() {}

    /// Credits the caster with a knock-out: kill feed, statistics and bounty.
    virtual void PlayerKilled(Ref<PlayerHandler> victim);
    static void KillReport(Ref<PlayerHandler> killer, Ref<PlayerHandler> victim);

    /// The size and fill of the ability's gauge, if it has one.
    virtual float GetCDAmount() const { return 0; }
    virtual float GetCurrAmount() const { return 0; }

    // What the aiming shape, auto-aim and the bots go by. `magnitude` is how far the stick is
    // pushed, 1 being all the way.
    virtual float GetAbilityDistance(float /*magnitude*/) const { return 0; }
    virtual float GetAbilityDistanceWithWallCollision(Vec3 /*direction*/) const { return 0; }
    virtual float GetAbilityRadius() const { return 0; }
    virtual float GetAbilityWidth() const { return 1; }
    virtual float GetAbilityHeight() const { return 0; }
    virtual float GetAbilityAngle() const { return 0; }

    /// Asks the server for this cast. Only x and z are sent.
    virtual void RequestAction(Vec3 direction, Vec3 endPos);
    // What is seen and heard of a cast that the server plays out.
    virtual void AbilityStartEffect(Vec3 /*movePos*/) {}
    virtual void AbilityEndEffect() {}
    virtual void AbilityHitEffect(Vec3 /*hitPosition*/, float /*remainingDistance*/) {}

    /// `damage` times a multiplier between the two, rounded. The ratio is not clamped.
    static float CalculateFinalDamage(float damage, float ratio, float minMultiplier,
                                      float maxMultiplier);

protected:
    /// On the first frame.
    virtual void Init() {}

    /// Cuts a running cast short. It is never called between casts by the two below.
    virtual void Interupted() {}
    /// From `Init`: makes every push, stun, fear or knock-out of the caster call `Interupted`.
    void ListenForInterruptions();
    /// The same for a cast that shrugs off everything but a knock-out.
    void ListenForKnockOut();
    /// In place of `AbilityStart`, for a cast that is silent, costs no charge and leaves the
    /// handler free.
    void MarkCast();
    /// The usual way out of a cast that held the caster: movement on, then `AbilityEnd`.
    void ReleaseCaster();

    static bool IsOnline();
    /// `Execute` for a cast that has no aim to send: online the server is asked for it, and
    /// offline `cast` plays it here. False when the ability is not ready.
    template <class Cast>
    bool ExecuteInPlace(Cast cast) {
        if (!IsReady()) {
            return false;
        }
        AbilityStart();
        if (IsOnline()) {
            RequestAction(Vec3(0), Vec3(0));
        } else {
            cast();
        }
        return true;
    }
    float Range() const { return abilitySO->Range(); }
    /// The caster's damage for this ability's slot.
    float Damage() const;
    /// That damage for a victim `distance` from where the cast began: the further, the less.
    float DamageAtDistance(float distance, float minMultiplier, float maxMultiplier) const;
    /// Sets the `executeAnim` trigger, if there is one.
    void PlayCastAnimation();

    /// `PlayerKilled`, for projectiles, traps and pushes that may knock somebody out later.
    KillCallback KillCredit();
    /// Damages the victim and credits a knock-out, which it reports.
    bool Strike(Ref<PlayerHandler> victim, float damage, float stunDuration);
    /// The same, and pushes a victim that is still standing.
    bool Strike(Ref<PlayerHandler> victim, float damage, float stunDuration,
                const KnockbackData& push);

    void OnCreate() override;

    Caster caster;

private:
    void OnStart() override;

    void StartRechargeRoutine();
    Routine Recharge(float duration);
    /// Missing for a normal ability.
    Ref<SkillIndicator> SuperRing() const;
    void ShowSuperReady();

    float cooldownTime = 0;
    float coolDownScale = 1;
    RoutineId rechargeRoutine = 0;
};
