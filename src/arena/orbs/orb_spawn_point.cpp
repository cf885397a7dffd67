/*
 * Runs a point that fills while a single team occupies it and then pays an orb to the occupants
 * able to take one. Trigger events keep the list of occupants, and a change to it decides anew
 * whether filling may go on. The frame update drops vanished occupants first, then handles a newly
 * entered state, then fills. Reaching the target just switches the state; the payout follows on
 * the next frame.
 */
#include "arena/orbs/orb_spawn_point.h"

#include "arena/orbs/carrying.h"
#include "arena/orbs/orb.h"
#include "arena/orbs/orb_carrier.h"
#include "arena/orbs/orb_spawner.h"
#include "arena/orbs/safety_zone.h"
#include "characters/orb_handler.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "foundation/online_match.h"
#include "foundation/sound/sound_so.h"

REGISTER(LevelObjOrbSpawnPoint)

namespace {

void SetPlaying(Ref<ParticleSystem> effect, bool isPlaying) {
    if (effect) {
        isPlaying ? effect->Play() : effect->Stop();
    }
}

int TeamOf(Ref<Entity> character) {
    return character->GetInChildren<OrbCarrier>()->TeamId();
}

}  // namespace

void LevelObjOrbSpawnPoint::InitLevelObj() {
    // Read before `CheckIfDoFill`, which sets an empty point's bar to width 0 and would lose the
    // authored width.
    maxWidth = FillBar->Width();
    OrbSpawner::AddOrbSpawnPoint(this);
    CheckIfDoFill();
}

bool LevelObjOrbSpawnPoint::IsInSafeZone() const {
    return SafetyZone::IsInSafety(Position());
}

void LevelObjOrbSpawnPoint::ChangeState(State state) {
    CurrentState = state;
    ChangeInnerState(InnerState::ENTER);
}

void LevelObjOrbSpawnPoint::SetFillProgress(float normalizedValue) {
    FillBar->SetWidth(maxWidth * Clamp01(normalizedValue));
}

void LevelObjOrbSpawnPoint::OnTriggerEnter(Ref<Collider> other) {
    // Online, the server hands out the orbs.
    if (!other->HasTag("PLM") || OnlineMatch::IsPlayingMulti()) {
        return;
    }
    // One entry per object, so that a repeated enter counts once in the fill speed and in the
    // payout.
    if (std::ranges::count(playersInTrigger, other->GetEntity()) == 0) {
        playersInTrigger.push_back(other->GetEntity());
    }
    CheckIfDoFill();
}

void LevelObjOrbSpawnPoint::OnTriggerExit(Ref<Collider> other) {
    if (std::erase(playersInTrigger, other->GetEntity()) > 0) {
        CheckIfDoFill();
    }
}

void LevelObjOrbSpawnPoint::ForgetVanished() {
    // Whoever is destroyed, or knocked out with its collider off, leaves without an exit.
    const auto hasVanished = [](const Ref<Entity>& occupant) {
        return !occupant || !occupant->Get<Collider>()->IsRunning();
    };
    if (std::erase_if(playersInTrigger, hasVanished) > 0) {
        CheckIfDoFill();
    }
}

bool LevelObjOrbSpawnPoint::IsContested() const {
    std::set<int> teams;
    for (const Ref<Entity>& occupant : playersInTrigger) {
        // A destroyed occupant can still be listed when an enter or exit leads here before the
        // next `ForgetVanished`.
        if (occupant) {
            teams.insert(TeamOf(occupant));
        }
    }
    // Counts teams, not heads: occupants of teams 1, 1 and 2 contest the point, while two of team
    // 1 fill it together.
    return teams.size() > 1;
}

void LevelObjOrbSpawnPoint::CheckIfDoFill() {
    // Late comings and goings must not bring back the fill display that `PayOut` has hidden.
    if (CurrentState == State::USED) {
        return;
    }
    DoFill = !playersInTrigger.empty() && !IsContested();
    SetPlaying(InUseVFX, DoFill);
    FillUI->alpha = playersInTrigger.empty() ? 0 : 1;
    // Being deserted or contested costs all progress. A teammate who joins, or leaves while
    // another stays, does not reset it.
    if (!DoFill) {
        FillAmt = 0;
        SetFillProgress(0);
    }
}

void LevelObjOrbSpawnPoint::OnFrame() {
    ForgetVanished();
    // Reading ENTER and replacing it with STAY in one step makes an entered state act once. It
    // happens before `Fill`, so the switch to USED made there is answered a frame later.
    if (std::exchange(CurrentInnerState, InnerState::STAY) == InnerState::ENTER) {
        CurrentState == State::READY ? BecomeReady() : PayOut();
    }
    if (CurrentState == State::READY && DoFill) {
        Fill();
    }
}

void LevelObjOrbSpawnPoint::BecomeReady() {
    SetPlaying(ReadyVFX, true);
    SetPlaying(UsedVFX, false);
    if (OrbReadySFX) {
        OrbReadySFX->Play3DSound(Position());
    }
    FillAmt = 0;
    SetFillProgress(0);
}

void LevelObjOrbSpawnPoint::Fill() {
    FillAmt += Time::Delta() * float(playersInTrigger.size());
    // A `TimeToSpawn` of 0 shows a full bar instead of dividing by zero, and the point is used at
    // once.
    SetFillProgress(TimeToSpawn > 0 ? FillAmt / TimeToSpawn : 1);
    if (FillAmt >= TimeToSpawn) {
        ChangeState(State::USED);
    }
}

void LevelObjOrbSpawnPoint::PayOut() {
    SetPlaying(InUseVFX, false);
    SetPlaying(ReadyVFX, false);
    SetPlaying(UsedVFX, true);
    FillUI->alpha = 0;
    // `orbTemplate` serves as a switch here; the orbs themselves are copied from the match data's
    // template by `OrbSpawner`.
    if (!orbTemplate) {
        return;
    }
    SetPlaying(SpawnVFX, true);
    // Occupants are dereferenced without a null test because `ForgetVanished` has run earlier in
    // the same frame.
    for (const Ref<Entity>& occupant : playersInTrigger) {
        const Ref<OrbHandler> taker = occupant->Get<OrbHandler>();
        if (!taker || taker->isOrbCollectDisabled) {
            continue;
        }
        const Ref<Orb> orb = OrbSpawner::SpawnRandomOrb(Position())->Get<Orb>();
        // The orb appears at the point, where characters are standing, so it is closed to touch
        // first. Otherwise a touch could count the same orb a second time.
        orb->Collectable(false);
        Carrying::AddOrb(*taker, orb);
        if (SpawnOrbSOSFX) {
            SpawnOrbSOSFX->Play3DSound(Position());
        }
    }
}
