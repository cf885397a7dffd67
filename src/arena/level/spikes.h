#pragma once

#include "arena/level/level_obj_base.h"

class ParticleSystem;

/// One unit of the closing wall: spikes in a cloud of poison gas.
class LevelObjSpikes : public LevelObjBase {
public:
    OptionalRef<ParticleSystem> gasVFX;
    FIELDS_WITH_BASE(LevelObjBase, gasVFX)

    void EnableGasEffect() const;
    void DisableGasEffect() const;

private:
    void OnCreate() override { TypeID = ObjectTypeID::SPIKES; }
};
