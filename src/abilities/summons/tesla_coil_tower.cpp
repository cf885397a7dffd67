/*
 * Flies a tower to its landing point, then lets it strike whatever stands in its trigger until its
 * time runs out. Init has to come before Throw, which already reads the settings. The end of the
 * flight calls Deploy, which sets the expiry time and opens the gate for the work done each frame.
 * The trigger callbacks only keep two lists of targets with the time each is due, and the frame
 * update reads those lists to strike.
 */
#include "abilities/summons/tesla_coil_tower.h"

#include <algorithm>

#include "abilities/steps/caster.h"
#include "abilities/summons/tesla_coil.h"
#include "arena/level/destructable_object.h"
#include "characters/movement/basic_movement.h"
#include "characters/orb_handler.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/objects/game_event.h"
#include "foundation/online_match.h"
#include "foundation/sound/sound_so.h"

REGISTER(TeslaCoilTower)

namespace {

/// Of the effects of landing, striking and expiring, and of the expired tower itself.
constexpr float kEffectSeconds = 1;
constexpr float kBoltSeconds = 0.25F;

}  // namespace

void TeslaCoilTower::Init(Ref<TeslaCoilSO> settings, int team, float baseDamage, float duration,
                          bool isOnPlayersTeam, KillCallback onKilled) {
    teslaCoilSO = settings;
    teamID = team;
    // The damage is fixed here for the tower's whole life: a base of 40 with a multiplier of 1.5
    // gives 60 a strike.
    damage = settings->damageMultiplier * baseDamage;
    lifeSpan = duration;
    isPlayerTeam = isOnPlayersTeam;
    onPlayerKilled = std::move(onKilled);
    detectionCollider->SetRadius(settings->detectionRadius);
    // Comes last because SideColor reads both the settings and the side stored above.
    fillBarImage->color = SideColor();
}

void TeslaCoilTower::Throw(Vec3 landing) {
    const TeslaCoilSO& so = *teslaCoilSO;
    // X and Z share one duration and one ease, so the path over the ground is a straight line.
    // Only the Z tween carries the completion, so that Deploy runs once.
    Tween::MoveX(entity, landing.x, so.deployDuration).Eased(so.distanceEase);
    Tween::MoveZ(entity, landing.z, so.deployDuration)
        .Eased(so.distanceEase)
        .OnComplete({this, &TeslaCoilTower::Deploy});
    const auto fall = [this] {
        // The fall takes what the rise has left of the flight: with 1 second in all and 0.4 going
        // up, it lasts 0.6 and ends together with the ground movement. It ends at height 0,
        // whatever the height of the landing point.
        Tween::MoveY(entity, 0, teslaCoilSO->deployDuration - teslaCoilSO->upTweenDuration)
            .Eased(teslaCoilSO->downEase);
    };
    Tween::MoveY(entity, so.tweenHeight, so.upTweenDuration)
        .Eased(so.upEase)
        .OnComplete({this, fall});
}

void TeslaCoilTower::Deploy() {
    Log::Info("deploy tesla coil");
    isDeployed = true;
    destroyTime = Time::Now() + lifeSpan;
    Animate("Deploy");
    // Runs one effect period after landing and swaps the landing effect for the loop. The
    // remaining life is worked out at that moment: a tower that lives 5 seconds gives its loop
    // about 4. The floor of 0 covers a life shorter than the landing effect.
    const auto hum = [this, spawnedVFX = Show(teslaCoilSO->spawnVFX)] {
        if (spawnedVFX) {
            spawnedVFX->GetEntity()->Destroy();
        }
        if (const Ref<ParticleSystem> loop = Show(teslaCoilSO->loopVFX)) {
            loop->GetEntity()->Destroy(std::max(destroyTime - Time::Now(), 0.0F));
        }
    };
    Tween::After(kEffectSeconds, {this, hum}).BoundTo(entity);
}

void TeslaCoilTower::OnTriggerEnter(Ref<Collider> other) {
    // The trigger can only be used once Init has supplied the settings. In an online match both
    // lists stay empty, so Striking finds nobody to hit.
    if (!teslaCoilSO || OnlineMatch::IsPlayingMulti()) {
        return;
    }
    const float firstStrike = Time::Now() + teslaCoilSO->strikingDelay;
    const Ref<PlayerHandler> character = other->Get<PlayerHandler>();
    // The count keeps a character that is already listed from getting a second entry, and with it
    // a second series of strikes.
    if (character && !character->OrbHandler()->IsSameTeam(teamID) &&
        std::ranges::count(playerEnterTimes, character, &EnterTime<PlayerHandler>::target) == 0) {
        playerEnterTimes.push_back({character, firstStrike});
    }
    if (const Ref<DestructableObject> breakable = other->Get<DestructableObject>()) {
        obstacleEnterTimes.push_back({breakable, firstStrike});
    }
}

void TeslaCoilTower::OnTriggerExit(Ref<Collider> other) {
    // Matches by entity, so one test serves both lists, and it also clears entries whose target no
    // longer exists.
    const auto isLeaving = [&](const auto& entry) {
        return !entry.target || entry.target->GetEntity() == other->GetEntity();
    };
    std::erase_if(playerEnterTimes, isLeaving);
    std::erase_if(obstacleEnterTimes, isLeaving);
}

void TeslaCoilTower::OnFrame() {
    if (isDeployed) {
        Decay();
    }
    // Asked again because Decay may just have ended the tower, which must not strike in the frame
    // it expires.
    if (isDeployed) {
        Striking();
    }
}

void TeslaCoilTower::Decay() {
    // With a life of 8 seconds and 6 left, the bar shows 0.75. A life of 0 would divide by zero,
    // so the bar then stays full for the one frame before the tower expires.
    const float left = std::clamp(destroyTime - Time::Now(), 0.0F, lifeSpan);
    fillBarImage->fillAmount = lifeSpan > 0 ? left / lifeSpan : 1;
    if (left > 0) {
        return;
    }
    // Stops Decay from running again while the object waits to be destroyed; otherwise it would
    // spawn the final effect every frame.
    isDeployed = false;
    Animate("Expire");
    EffectManager::SpawnVFXWithLifeSpan(teslaCoilSO->destroyVFX, Position(), Rotation(), nullptr,
                                        kEffectSeconds);
    entity->Destroy(kEffectSeconds);
}

void TeslaCoilTower::Striking() {
    // A character that is taken off the field leaves without an exit.
    std::erase_if(playerEnterTimes,
                  [](const auto& entry) { return !entry.target || !entry.target->IsRunning(); });
    for (EnterTime<PlayerHandler>& entry : playerEnterTimes) {
        // Each character has its own clock: with a delay of 1.5, one struck at 10 is due again
        // after 11.5. One that cannot be hit keeps its old due time and is struck in the first
        // frame it can be.
        if (Time::Now() > entry.enterTime && Combat::CanBeHit(*entry.target)) {
            entry.enterTime = Time::Now() + teslaCoilSO->strikingDelay;
            Strike(entry.target);
        }
    }
    for (const EnterTime<DestructableObject>& entry : obstacleEnterTimes) {
        if (entry.target && Time::Now() > entry.enterTime) {
            entry.target->DestroyObject(nullptr, damage);
        }
    }
}

void TeslaCoilTower::Strike(Ref<PlayerHandler> victim) {
    ShowStrike(*victim);
    // A true result counts as a kill: it is reported, and the hit event and the stun are skipped.
    if (Combat::Damage(owner, *victim, damage, 0)) {
        onPlayerKilled(victim);
        return;
    }
    if (victim->IsClient() && teslaCoilSO->onHit) {
        teslaCoilSO->onHit->Raise();
    }
    victim->BasicMovement()->Stun(teslaCoilSO->stunDuration);
}

void TeslaCoilTower::ShowStrike(const PlayerHandler& victim) const {
    Animate("Strike");
    AttachEffect(victim, strikeVFX, kEffectSeconds);
    if (strikeSFX) {
        strikeSFX->Play3DSound(victim.Position());
    }
    if (!bolt) {
        return;
    }
    const Ref<LineRenderer> arc = Instantiate(bolt);
    // The template's first point is an offset from the tower along the world axes: (0, 3, 0) on a
    // tower at (5, 0, 2) starts the bolt at (5, 3, 2). The template therefore needs at least one
    // point. Both ends are set once and do not follow a moving victim.
    arc->points = {Position() + bolt->points.at(0), victim.Col()->WorldBounds().Center()};
    arc->border = SideColor();
    arc->GetEntity()->Destroy(kBoltSeconds);
}

// Tints the effect for the tower's side. The result can be empty, so callers check it before use.
Ref<ParticleSystem> TeslaCoilTower::Show(const Ref<ParticleSystem>& effect) const {
    const Ref<ParticleSystem> shown =
        EffectManager::SpawnVFX(effect, Position(), Rotation(), GetEntity());
    if (shown) {
        EffectManager::ChangeVFXColorIncludeChilds(shown, SideColor());
    }
    return shown;
}

void TeslaCoilTower::Animate(const std::string& trigger) const {
    if (anim) {
        anim->SetTrigger(trigger);
    }
}

Color TeslaCoilTower::SideColor() const {
    return isPlayerTeam ? teslaCoilSO->friendlyColor : teslaCoilSO->hostileColor;
}
