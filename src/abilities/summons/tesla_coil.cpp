/*
 * Throws a tower that replaces the caster's last one, either directly or, online, by a request
 * that carries the aim and the landing point. The landing is settled before the two paths part. On
 * the direct path the tower gets its owner, damage, side and kill credit before it is thrown.
 */
#include "abilities/summons/tesla_coil.h"

#include "abilities/ability_settings.h"
#include "abilities/summons/tesla_coil_tower.h"
#include "engine/scene/scenes.h"

REGISTER(TeslaCoilSO)

namespace {

constexpr float kTurnDuration = 0.5F;

}  // namespace

void TeslaCoilSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<TeslaCoil>(this);
}

bool TeslaCoil::Execute(Vec3 aim, bool isTap) {
    if (!IsReady()) {
        return false;
    }
    StartRoutine(DeployTeslaCoil(WithY(aim), isTap));
    return true;
}

Routine TeslaCoil::DeployTeslaCoil(Vec3 aim, bool isTap) {
    AbilityStart();
    const Vec3 landing =
        caster.LandingPoint(aim, isTap ? 0 : GetAbilityDistance(Length(aim)), Range(),
                            teslaCoilSO->wallCollisionWidth, teslaCoilSO->obstacleMask);
    caster.Hold();
    // Online the routine ends with the request; the turn, the throw and the release below belong
    // to the offline path.
    if (IsOnline()) {
        RequestAction(aim, landing);
        co_return;
    }
    caster.Turn(aim, kTurnDuration);
    TweenTeslaCoil(landing);
    co_await EndOfFrame();
    ReleaseCaster();
}

void TeslaCoil::TweenTeslaCoil(Vec3 landing) {
    const TeslaCoilSO& so = *teslaCoilSO;
    PlayCastAnimation();
    if (currTower) {
        currTower->GetEntity()->Destroy();
    }
    currTower = Instantiate(so.teslaCoilTemplate, Position(), LookRotation(kForward));
    currTower->SetOwner(caster.Character());
    // Halves round to the even neighbour: a damage of 45 with a multiplier of 0.5 is 22.5 and
    // becomes 22.
    currTower->Init(teslaCoilSO, caster.TeamID(), Combat::Rounded(Damage() * so.damageMultiplier),
                    so.lifeSpan, caster.IsFriendly(), KillCredit());
    currTower->Throw(landing);
}
