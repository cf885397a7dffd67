// Abilities that take a slot but cannot be cast. Their settings are kept for the day they can.

#include "abilities/abilities.h"
#include "abilities/ability_settings.h"

// These three classes add nothing to Abilities, so each behaves just as the base class does. They
// serve as separate types for the settings classes below, each of which installs its own. None
// overrides SetDataSO to keep its settings, so the values below have no effect on them.
class Portal : public Abilities {};
class Trap : public Abilities {};
class Steal : public Abilities {};

class PortalSO : public AbilitySO {
public:
    std::vector<Ref<Entity>> portals;
    float displacement = 0;
    float castingDuration = 0;
    float setupDuration = 0;
    OptionalRef<SfxSO> setupSFX;
    // Names the base class and then each setting declared above, so a new setting has to be added
    // in both places.
    FIELDS_WITH_BASE(AbilitySO, portals, displacement, castingDuration, setupDuration, setupSFX)

    void InitializeAbility(AbilityHandler& handler) override { handler.Install<Portal>(this); }
};
REGISTER(PortalSO)

class TrapSO : public AbilitySO {
public:
    OptionalRef<Entity> trap;
    float displacement = 0;
    float castingDuration = 0;
    float setupDuration = 0;
    OptionalRef<SfxSO> channelingSfx;
    OptionalRef<SfxSO> setupSfx;
    OptionalRef<ParticleSystem> vfxTemplate;
    FIELDS_WITH_BASE(AbilitySO, trap, displacement, castingDuration, setupDuration, channelingSfx,
                     setupSfx, vfxTemplate)

    void InitializeAbility(AbilityHandler& handler) override { handler.Install<Trap>(this); }
};
REGISTER(TrapSO)

class StealSO : public AbilitySO {
public:
    // Starts at 2, while the other numbers here start at 0.
    float stealRadius = 2;
    OptionalRef<SfxSO> stealSfx;
    FIELDS_WITH_BASE(AbilitySO, stealRadius, stealSfx)

    void InitializeAbility(AbilityHandler& handler) override { handler.Install<Steal>(this); }
};
REGISTER(StealSO)
