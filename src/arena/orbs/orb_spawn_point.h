#pragma once

#include "arena/level/level_obj_base.h"

class CanvasGroup;
class ParticleSystem;
class Rect;
class SfxSO;

/// Fills while one team alone stands in it, then gives each of those characters an orb. Once.
class LevelObjOrbSpawnPoint : public LevelObjBase {
public:
    enum class State { READY, USED };

    LevelObjOrbSpawnPoint() { TypeID = ObjectTypeID::ORB_SPAWNPOINT; }

    /// Seconds for one character; two take half as long.
    float TimeToSpawn = 0;
    /// Without one the point gives nothing.
    OptionalRef<Entity> orbTemplate;
    OptionalRef<ParticleSystem> ReadyVFX;
    OptionalRef<ParticleSystem> InUseVFX;
    OptionalRef<ParticleSystem> UsedVFX;
    OptionalRef<ParticleSystem> SpawnVFX;
    OptionalRef<SfxSO> SpawnOrbSOSFX;
    OptionalRef<SfxSO> OrbReadySFX;
    /// Its authored width is the full one.
    Ref<Rect> FillBar;
    Ref<CanvasGroup> FillUI;
    FIELDS_WITH_BASE(LevelObjBase, TimeToSpawn, orbTemplate, ReadyVFX, InUseVFX, UsedVFX, SpawnVFX,
                     SpawnOrbSOSFX, OrbReadySFX, FillBar, FillUI)

    State CurrentState = State::READY;
    float FillAmt = 0;
    /// In order of arrival.
    std::vector<Ref<Entity>> playersInTrigger;

    bool IsInSafeZone() const;
    void ChangeState(State state);
    void SetFillProgress(float normalizedValue);
    void CheckIfDoFill();

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    void InitLevelObj() override;
    void OnFrame() override;
    void BecomeReady();
    void Fill();
    void PayOut();
    void ForgetVanished();
    bool IsContested() const;

    bool DoFill = false;
    float maxWidth = 0;
};
