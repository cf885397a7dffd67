/*
 * Slides until arrival or a stopping contact, then stands and releases waves of poison clouds.
 * Both endings of the slide meet in BeginSpray, which starts the Spray routine; that routine
 * spawns the waves on a timer and releases the caster itself. Online, Execute only holds, animates
 * and sends the request, without sliding or spraying.
 */
#include "abilities/dashes/spray_dash.h"

#include "abilities/ability_settings.h"
#include "abilities/projectiles/poison_projectile.h"
#include "characters/player_handler.h"
#include "characters/status/status_handler.h"
#include "engine/scene/scenes.h"
#include "foundation/effects/effect_manager.h"

REGISTER(SprayDashSO)

namespace {

constexpr int kWaves = 3;
constexpr float kCloudSpacing = 2;
constexpr float kSpeedPerWave = 1.5F;
/// The cone's x scale for each unit of range.
constexpr float kConeScalePerRange = -0.29100618F;

}  // namespace

void SprayDashSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<SprayDash>(this);
}

void SprayDash::SetDataSO(Ref<AbilitySO> so) {
    sprayDashSO = so.As<SprayDashSO>();
    tuning = Tuning(*sprayDashSO);
}

bool SprayDash::Execute(Vec3 aim, bool) {
    if (!IsReady()) {
        return false;
    }
    AbilityStart();
    caster.Hold();
    PlayCastAnimation();
    // Set before the online branch, because AbilityStartEffect turns the caster by this field.
    direction = Normalized(aim);
    if (IsOnline()) {
        RequestAction(direction, Vec3(0));
        return true;
    }
    isPlayerCollideReady = true;
    Run(PlanLeg(aim, Range()), {this, &SprayDash::BeginSpray});
    return true;
}

void SprayDash::StrikeContact(Ref<PlayerHandler> victim) {
    const SprayDashSO& so = *sprayDashSO;
    // The poison comes on top of the blow: both are built from Damage(), and the base's strike
    // follows with the push.
    victim->StatusHandler()->AddStatusEffects(
        std::make_shared<PoisonEffect>(Damage(), so.damageTickInterval, so.lifeSpan,
                                       so.poisonTickVFX, caster.Character(), KillCredit()));
    Rush::StrikeContact(victim);
}

void SprayDash::StopAtContact() {
    StopRunning();
    BeginSpray();
}

void SprayDash::BeginSpray() {
    // The frame sweep goes on while the caster sprays, so a first contact can still lead here
    // after the arrival already has. The check keeps that from starting a second spray.
    if (!IsRoutineRunning(sprayRoutine)) {
        sprayRoutine = StartRoutine(Spray());
    }
}

Routine SprayDash::Spray() {
    const SprayDashSO& so = *sprayDashSO;
    caster.Turn(direction);
    EffectManager::SpawnVFXWithLifeSpan(so.sprayVFX, caster.Model().Position(),
                                        LookRotation(direction), nullptr, so.lifeSpan);
    co_await Seconds(so.waveInterval);
    for (int wave = 1; wave <= kWaves; ++wave) {
        SpawnWave(wave);
        // The wait also follows the last wave: with an interval of 0.2 s the waves leave at 0.2,
        // 0.4 and 0.6 s, and the caster is released at 0.8 s.
        co_await Seconds(so.waveInterval);
    }
    ReleaseCaster();
}

void SprayDash::SpawnWave(int wave) {
    const SprayDashSO& so = *sprayDashSO;
    const auto n = static_cast<float>(wave);
    for (int i = 0; i < wave; ++i) {
        const float sideways = n - kCloudSpacing * static_cast<float>(i);
        const Vec3 origin = caster.Model().Position() + caster.Model().Right() * sideways;
        const Ref<PoisonProjectile> cloud = Instantiate(
            caster.ForSide(so.poisonCloud, so.enemyPoisonCloud), origin, LookRotation(direction));
        // With distancePerWave 2 and travelSpeed 4, wave 3 gets a distance of 7 and a speed of 18.
        cloud->SetPoisonProjectile(so.distancePerWave * n + 1, origin, so.damageTickInterval);
        cloud->Launch(caster, {.speed = so.travelSpeed * kSpeedPerWave * n,
                               .lifeSpan = so.lifeSpan,
                               .damage = Damage(),
                               .onHit = so.onHit,
                               .onPlayerKilled = KillCredit()});
    }
}

void SprayDash::Interupted() {
    // Once it has begun, only a knock-out stops the spray.
    if (IsRoutineRunning(sprayRoutine) && !caster.IsKnockedOut()) {
        return;
    }
    // The interruption may come during the slide or the spray, so both are stopped before the
    // release; a slide left running could still arrive and begin a spray.
    StopRunning();
    StopRoutine(sprayRoutine);
    ReleaseCaster();
}

float SprayDash::GetAbilityAngle() const {
    return Range() * kConeScalePerRange;
}
