/*
 * Lays a bomb where the caster stands, then rushes away from it. Execute plans the leg, drops the
 * bomb through AbilityStartEffect and runs the leg; reaching its end or a solid wall releases the
 * caster. SetDataSO must come first, as it fills the tuning as well as the settings.
 */
#include "abilities/dashes/bullet_dash.h"

#include <algorithm>

#include "abilities/ability_settings.h"
#include "abilities/traps/timer_trap.h"
#include "engine/scene/scenes.h"

REGISTER(BulletDashSO)

void BulletDashSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<BulletDash>(this);
}

void BulletDash::SetDataSO(Ref<AbilitySO> so) {
    bulletDashSO = so.As<BulletDashSO>();
    tuning = Tuning(*bulletDashSO);
}

bool BulletDash::Execute(Vec3 aim, bool) {
    if (!IsReady()) {
        return false;
    }
    // Without a leg nothing is launched here, yet the cast still reports success.
    if (const std::optional<Leg> leg = StartInvincibleRush(aim)) {
        // Has to precede the run: the bomb takes the model's position and rotation at this moment.
        AbilityStartEffect(leg->direction);
        Run(*leg, {this, &BulletDash::ReleaseCaster});
    }
    return true;
}

void BulletDash::AbilityStartEffect(Vec3) {
    PlayCastAnimation();
    Trap();
}

void BulletDash::Trap() {
    constexpr float kLaunchEffectLifeSpan = 1;
    const BulletDashSO& so = *bulletDashSO;
    caster.Attach(so.bulletFiredVFX, kLaunchEffectLifeSpan);
    Instantiate(so.bulletTemplate, caster.Model().Position(), caster.Model().Rotation())
        ->SetTrap(Damage(), caster.ForSide(so.friendlyColor, so.hostileColor), bulletDashSO,
                  caster.Character(), KillCredit());
}

void BulletDash::CheckForWallCollision(const Hits& wallHits) {
    Rush::CheckForWallCollision(wallHits);
    // Breakable things do not stop the rush; a single solid hit among them does.
    const auto isSolid = [](const RaycastHit& hit) { return !Combat::IsBreakable(*hit.entity); };
    if (std::ranges::any_of(wallHits, isSolid)) {
        Interupted();
    }
}

void BulletDash::Interupted() {
    StopRunning();
    ReleaseCaster();
}

void BulletDash::AbilityEnd() {
    Rush::AbilityEnd();
    caster.SetInvincible(false);
}

float BulletDash::GetAbilityDistanceWithWallCollision(Vec3 aim) const {
    return PlanLeg(aim, Range()).freeDistance;
}
