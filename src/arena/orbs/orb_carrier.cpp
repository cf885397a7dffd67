/*
 * Keeps a character's orb count and drains it while the character is outside the safety zone. The
 * position is compared with the zone on each frame: leaving starts a draining routine, returning
 * stops it and clears both flags. The drain and the respawn change the count through
 * `SetOrbCount`, which holds the lower limit and tells the listeners.
 */
#include "arena/orbs/orb_carrier.h"

#include "arena/orbs/safety_zone.h"
#include "characters/camera/camera_chaser.h"
#include "characters/feedback/effect_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "foundation/game_room_settings.h"

REGISTER(OrbCarrier)
REGISTER(ObjectDespawner, &ObjectDespawner::EntitySetActive)

namespace {
/// Seconds outside the safety zone before the drain begins, and between two lost orbs.
constexpr float kGraceSeconds = 3;
constexpr float kDrainInterval = 1;
constexpr int kOrbsAfterRespawn = 2;
}  // namespace

void OrbCarrier::SetOrbCount(int value) {
    const int count = std::max(value, 0);
    // The new count is stored before the event goes out, so a listener that calls `OrbCount` reads
    // the new value. A drain at 0 asks for -1, which becomes 0 again and raises nothing.
    if (count != std::exchange(orbCount, count)) {
        OnOrbCountChangedEvent.Raise(this, count);
    }
}

void OrbCarrier::SetRoomPlayerID(int roomPlayerID) {
    teamId = GameRoomSettings::GetTeamID(roomPlayerID);
}

std::optional<bool> OrbCarrier::IsLocalPlayer() const {
    const Ref<StunHandler> hitPoints = Get<StunHandler>();
    return hitPoints ? std::optional(hitPoints->isLocalPlayer) : std::nullopt;
}

Ref<ObjectDespawner> OrbCarrier::MyObjectDespawner() const {
    const Ref<ObjectDespawner> despawner = entity->GetInParent<ObjectDespawner>();
    if (!despawner) {
        Log::Warning("null == MyObjectDespawner");
    }
    return despawner;
}

void OrbCarrier::RespawnCharacter() {
    if (const Ref<ObjectDespawner> despawner = MyObjectDespawner()) {
        despawner->EntitySetActive(true);
    }
    const Ref<MainCameraController> anchor = entity->Root()->GetInChildren<MainCameraController>();
    // AI characters leave the camera where it is, since a respawning bot must not pull the view
    // away from the player.
    if (!isAI && anchor) {
        CameraChaser::SetTarget(anchor->GetEntity());
    }
    // Sets the count outright, so orbs left from before are not added to it.
    SetOrbCount(kOrbsAfterRespawn);
}

void OrbCarrier::IsSafeCheck() {
    isSafe = SafetyZone::IsInSafety(Position());
    // `isDebuff` remembers that a drain belongs to this stay outside, so the check on later frames
    // does not start another. Coming back resets it, and the next exit gets the full grace period
    // again.
    if (isSafe && isDebuff) {
        isDebuff = false;
        isDanger = false;
        StopRoutine(DangerZoneDraining);
    } else if (!isSafe && !isDebuff) {
        DangerZoneDraining = StartRoutine(Debuffing(kGraceSeconds, kDrainInterval));
    }
}

Routine OrbCarrier::Debuffing(float delay, float interval) {
    isDebuff = true;
    co_await Seconds(delay);
    isDanger = true;
    // Each loss has a wait before it: a character that leaves with 2 orbs is in danger after 3
    // seconds, loses them after 4 and 5, and the routine ends at 0.
    do {
        co_await Seconds(interval);
        DrainOrb();
    } while (orbCount != 0);
}

void OrbCarrier::DrainOrb() {
    if (const Ref<EffectHandler> effects = entity->GetInParent<EffectHandler>()) {
        effects->ActivateVFXWithKey("Lightning");
        effects->ActivateVFXWithKey("Explosion");
    }
    // The count goes down first, so listeners to `OnOrbDrained` already find it lowered.
    SetOrbCount(orbCount - 1);
    OnOrbDrained.Raise(-1);
}
