/*
 * Throws orbs into the level on timers and switches further sources on for sudden death. The spawn
 * area and the dispenser both go through `ThrowOrb`, which creates the orb at its source and lets
 * `HopTo` carry it to the floor. Their timers do their work offline alone. The area picks and
 * marks a place first and then aims at that mark, while the dispenser aims around itself.
 */
#include "arena/orbs/orb_spawn_area.h"

#include "arena/match/game_state_manager.h"
#include "arena/orbs/orb.h"
#include "engine/content/register.h"
#include "engine/render/particle_system.h"
#include "engine/scene/tween.h"
#include "foundation/online_match.h"
#include "foundation/sound/sound_so.h"

REGISTER(LevelObjOrbSpawnArea)
REGISTER(OrbDispenser)
REGISTER(AdditionalOrbSpawners)

namespace {

constexpr float kThrowEffectSeconds = 1;
/// Keeps the marker from flickering in the floor.
constexpr Vec3 kAboveFloor{0, 0.01F, 0};

/// Throws a new orb from `from` to a point `distance` away from `aim`, in any direction.
void ThrowOrb(Ref<Entity> orbTemplate, Vec3 from, Vec3 aim, float distance) {
    // Normalizing moves the random point out to the circle's edge, so the distance is fixed and
    // just the direction varies. With `aim` at (3, 0, 4), a distance of 1 and the direction (0.6,
    // 0.8), the orb heads for (3.6, 0, 4.8).
    const Vec2 direction = Normalized(Random::InsideUnitCircle());
    const Ref<Orb> orb = Instantiate(orbTemplate, from, Quat(1, 0, 0, 0))->Get<Orb>();
    orb->HopTo(aim + Vec3(direction.x, 0, direction.y) * distance);
}

void SetShown(Ref<ParticleSystem> effect, bool isShown) {
    if (effect) {
        effect->GetEntity()->SetActive(isShown);
    }
}

}  // namespace

void LevelObjOrbSpawnArea::InitLevelObj() {
    // Online, the server throws the orbs.
    if (!OnlineMatch::IsPlayingMulti()) {
        SpawnGem();
        StartRoutine(Cycle());
    }
}

Routine LevelObjOrbSpawnArea::Cycle() {
    while (true) {
        ChangeState(State::IDLE);
        // The marked phase is part of the interval, not added to it: with an interval of 5 and a
        // duration of 2, the area idles for 3 seconds, marks for 2 and so throws every 5. The
        // duration has to stay within the interval.
        co_await Seconds(SpawnInterval - SpawningDuration);
        ChangeState(State::SPAWNING);
        // Kept in a member because `SpawnGem` aims at it after the wait. The lift matters to the
        // marker alone, since a throw ignores the height of its target.
        positionToSpawn = GetRandomPointInDonut() + kAboveFloor;
        OrbSpawnIndicatorVFX->GetEntity()->SetPosition(positionToSpawn);
        OrbSpawnIndicatorVFX->Play();
        co_await Seconds(SpawningDuration);
        SpawnGem();
        ShowThrow();
    }
}

void LevelObjOrbSpawnArea::ChangeState(State state) {
    CurrentState = state;
    SetShown(idleVFX, state == State::IDLE);
    SetShown(spawningVFX, state == State::SPAWNING);
}

Vec3 LevelObjOrbSpawnArea::GetRandomPointInDonut() const {
    const float angle = Random::Range(0.0F, 2 * kPi);
    // The axes draw separate radii, yet the point stays in the ring, because its distance lies
    // between the two draws. At 45 degrees with draws of 2 and 4, x is 1.41, z is 2.83 and the
    // distance about 3.16.
    const float x = std::cos(angle) * Random::Range(SpawnRadius.x, SpawnRadius.y);
    const float z = std::sin(angle) * Random::Range(SpawnRadius.x, SpawnRadius.y);
    return Position() + Vec3(x, 0, z);
}

void LevelObjOrbSpawnArea::SpawnGem() {
    ThrowOrb(orbTemplate, Position(), positionToSpawn, dist);
}

void LevelObjOrbSpawnArea::ShowThrow() {
    SetShown(spawnedVFX, true);
    Tween::After(kThrowEffectSeconds, {this, [this] { SetShown(spawnedVFX, false); }});
    if (SpawnOrbSOSFX) {
        SpawnOrbSOSFX->Play3DSound(Position());
    }
}

Routine OrbDispenser::Dispensing() {
    ShowEffect(false);
    // Online the loop is not entered and the effect stays hidden. With the default `waitTime` of
    // 4, an orb leaves every 8 seconds and the effect shows for the last 4 of them.
    while (!OnlineMatch::IsPlayingMulti()) {
        co_await Seconds(waitTime);
        ShowEffect(true);
        co_await Seconds(waitTime);
        ShowEffect(false);
        ThrowOrb(orbTemplate, Position(), Position(), dist);
    }
}

void OrbDispenser::ShowEffect(bool isShown) {
    if (effect) {
        effect->SetActive(isShown);
    }
}

void AdditionalOrbSpawners::OnStart() {
    GameStateManager::OnPhaseChange().Add(this, &AdditionalOrbSpawners::ShowAllChildren);
}

void AdditionalOrbSpawners::OnDisable() {
    // The manager may already be gone while a scene is torn down, and then there is nothing to
    // unsubscribe from.
    if (GameStateManager::instance) {
        GameStateManager::OnPhaseChange().Remove(this);
    }
}

void AdditionalOrbSpawners::ShowAllChildren(int phase) {
    // Other phases are ignored, so a later phase does not switch the children off again.
    if (phase == GameStateManager::kSuddenDeathPhase) {
        SetChildrenActive(true);
    }
}

void AdditionalOrbSpawners::SetChildrenActive(bool isActive) {
    for (const Ref<Entity>& child : entity->Children()) {
        child->SetActive(isActive);
    }
}
