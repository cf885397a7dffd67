/*
 * Sends the caster on a rush that bounces off walls until its range is spent, leaving poison
 * clouds behind. Execute starts two things side by side: the legs, where RunLeg and Bounce call
 * each other in turn, and the Spraying routine, which has no end of its own. Interupted is
 * therefore the regular end as well as the early one, and has to stop both before it releases the
 * caster.
 */
#include "abilities/dashes/poison_skin.h"

#include "abilities/ability_settings.h"
#include "abilities/projectiles/poison_projectile.h"
#include "characters/movement/basic_movement.h"
#include "engine/scene/scenes.h"

REGISTER(PoisonSkinSO)

namespace {

/// A leg this short spends next to none of the range. A caster wedged between walls would bounce
/// on for ever, so two in a row end the cast.
constexpr float kBlockedDistance = 0.05F;
constexpr int kMostBlockedLegs = 2;

}  // namespace

void PoisonSkinSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<PoisonSkin>(this);
}

void PoisonSkin::SetDataSO(Ref<AbilitySO> so) {
    poisonSkinSO = so.As<PoisonSkinSO>();
    tuning = Tuning(*poisonSkinSO);
}

bool PoisonSkin::Execute(Vec3 aim, bool) {
    if (!IsReady()) {
        return false;
    }
    // Without a leg nothing is started here, yet the result is still true.
    if (const std::optional<Leg> leg = StartInvincibleRush(aim)) {
        AbilityStartEffect(leg->direction);
        remainingDistance = Range();
        blockedLegs = 0;
        sprayingRoutine = StartRoutine(Spraying());
        RunLeg(*leg);
    }
    return true;
}

void PoisonSkin::RunLeg(const Leg& leg) {
    // All three values are set before Run, because Bounce reads them on arrival. With a range of
    // 10, legs of 4, 3 and 3 leave 6, 3 and 0, and the last Bounce ends the cast. Legs of 0.02 and
    // 0.01 in a row end it too, while a leg of 1 between them sets the count back to 0.
    remainingDistance -= leg.freeDistance;
    reflectDirection = Reflect(leg.direction, leg.wallNormal);
    blockedLegs = leg.freeDistance < kBlockedDistance ? blockedLegs + 1 : 0;
    Run(leg, {this, &PoisonSkin::Bounce});
}

void PoisonSkin::Bounce() {
    if (remainingDistance > 0 && blockedLegs < kMostBlockedLegs) {
        RunLeg(PlanLeg(reflectDirection, remainingDistance));
    } else {
        Interupted();
    }
}

Routine PoisonSkin::Spraying() {
    const PoisonSkinSO& so = *poisonSkinSO;
    while (true) {
        // Read anew for every cloud, so the clouds trace the path with its bounces.
        const Vec3 origin = caster.Model().Position();
        const Ref<PoisonProjectile> cloud =
            Instantiate(caster.ForSide(so.poisonCloud, so.enemeyPoisonCloud), origin,
                        caster.Model().Rotation());
        cloud->SetPoisonProjectile(0, origin, so.damageTickInterval);
        cloud->Launch(caster, {.lifeSpan = so.lifeSpan,
                               .damage = Damage(),
                               .onHit = so.onHit,
                               .onPlayerKilled = KillCredit()});
        co_await Seconds(so.waveInterval);
    }
}

void PoisonSkin::Interupted() {
    StopRunning();
    StopRoutine(sprayingRoutine);
    AbilityEndEffect();
    ReleaseCaster();
}

void PoisonSkin::AbilityStartEffect(Vec3 movePos) {
    PlayCastAnimation();
    caster.Replay(dashVFX, poisonSkinSO->dashVFX, poisonSkinSO->offset);
    // Held through all the legs; AbilityEndEffect, called by Interupted, lifts it.
    caster.Movement().FreezeRotation = true;
    caster.TurnAtOnce(movePos);
}

void PoisonSkin::AbilityEndEffect() {
    caster.Movement().FreezeRotation = false;
}

void PoisonSkin::AbilityEnd() {
    Rush::AbilityEnd();
    caster.SetInvincible(false);
}

float PoisonSkin::GetAbilityDistanceWithWallCollision(Vec3 aim) const {
    // With a character radius of 1 this is 0.5: for a range of 10 the sweep covers 9.5, and a free
    // distance of 3 gives a lane of 3.5.
    const float radius = tuning.characterRadius / 2;
    // The sweep starts one radius ahead of the caster, but the lane starts at its feet.
    return radius + caster.FreeDistance(aim, radius, Range() - radius, tuning.obstacleLayer);
}
