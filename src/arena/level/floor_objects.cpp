/*
 * Runs three floor objects from their trigger callbacks. The see-saw's triggers ask it for a side,
 * and its frame update carries out the sweep. The tile sets a character's speed share while it is
 * touched and puts it back to 1 on exit. The draining area lists carriers with a timer each; its
 * frame update works through them.
 */
#include "arena/level/floor_objects.h"

#include "arena/level/contacts.h"
#include "arena/orbs/orb_carrier.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"

REGISTER(LevelObjSeeSaw)
REGISTER(LevelObjSeeSawTrigger)
REGISTER(LevelObjDirectionTile)
REGISTER(LevelObjDangerScanArea)

void LevelObjSeeSaw::DoRotateAnim(bool isRight) {
    // Stores the side and compares it with the old one in one go, so asking for the side already
    // chosen leaves a running sweep alone.
    if (std::exchange(RightIsDown, isRight) != isRight) {
        TimeElapsed = 0;
        doAnimate = true;
    }
}

Vec3 LevelObjSeeSaw::GetCurrentDownPosition() const {
    return (RightIsDown ? rightTrigger : leftTrigger)->Position();
}

void LevelObjSeeSaw::OnFrame() {
    if (!doAnimate) {
        return;
    }
    TimeElapsed += Time::Delta();
    // Settled before the angle, so the last frame lands exactly on the goal, and a duration of 0
    // never reaches the division.
    doAnimate = TimeElapsed < TimeToComplete;
    const float goal = RightIsDown ? MaxAngle : -MaxAngle;
    Vec3 angles = ToEuler(BridgeObj->LocalRotation());
    // With `MaxAngle` 20, a tilt to the right stands at -10 after a quarter of the time and at 0
    // halfway.
    angles.x = doAnimate ? Lerp(-goal, goal, TimeElapsed / TimeToComplete) : goal;
    BridgeObj->SetLocalRotation(FromEuler(angles));
}

void LevelObjSeeSawTrigger::OnTriggerEnter(Ref<Collider> other) {
    if (other->HasTag("Player") && ParentSeeSaw->RightIsDown != isRightTrigger) {
        ParentSeeSaw->DoRotateAnim(isRightTrigger);
        Cue(*ParentSeeSaw, "Tilt");
    }
}

void LevelObjDirectionTile::OnTriggerEnter(Ref<Collider> other) {
    if (other->Get<PlayerHandler>()) {
        Cue(*this, "Step");
    }
}

void LevelObjDirectionTile::OnTriggerStay(Ref<Collider> other) {
    if (const Ref<PlayerHandler> character = other->Get<PlayerHandler>()) {
        // Read anew at each call, so turning on the tile counts. Along or against it gives 1,
        // across it 0; at 60 degrees it is 0.5, which with `speedMod` 0.5 makes the share 1.25.
        const float alignment = std::abs(Dot(character->model->Forward(), Forward()));
        character->BasicMovement()->SetConstantSpeedMod(1 + alignment * speedMod);
    }
}

void LevelObjDirectionTile::OnTriggerExit(Ref<Collider> other) {
    if (const Ref<PlayerHandler> character = other->Get<PlayerHandler>()) {
        character->BasicMovement()->SetConstantSpeedMod(1);
    }
}

void LevelObjDangerScanArea::OnTriggerEnter(Ref<Collider> other) {
    const Ref<OrbCarrier> carrier = other->GetEntity()->GetInChildren<OrbCarrier>();
    // Whoever is listed already keeps their timer; a second entry would drain them twice a cycle.
    if (carrier && std::ranges::count(OrbHandlerList, carrier, &Scanned::carrier) == 0) {
        OrbHandlerList.push_back({carrier});
    }
}

void LevelObjDangerScanArea::OnTriggerExit(Ref<Collider> other) {
    const Ref<OrbCarrier> carrier = other->GetEntity()->GetInChildren<OrbCarrier>();
    std::erase_if(OrbHandlerList, [&](const Scanned& it) { return it.carrier == carrier; });
}

void LevelObjDangerScanArea::OnFrame() {
    // Comes first, because the loop below dereferences each carrier.
    std::erase_if(OrbHandlerList, [](const Scanned& it) {
        return !it.carrier || HasVanished(it.carrier->GetEntity());
    });
    for (Scanned& scanned : OrbHandlerList) {
        scanned.timeElapsed += Time::Delta();
        if (scanned.timeElapsed >= RemoveOrbCycleDuration) {
            scanned.timeElapsed = 0;
            Drain(*scanned.carrier);
        }
    }
}

void LevelObjDangerScanArea::Drain(OrbCarrier& carrier) const {
    Log::Info("Object" + carrier.Name());
    if (carrier.OrbCount() > 0) {
        Cue(*this, "Drain");
    }
    carrier.SetOrbCount(carrier.OrbCount() - 1);
    carrier.OnOrbDrained.Raise(-1);
}
