#pragma once

#include "abilities/abilities.h"
#include "abilities/ability_handler.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "support/engine_test.h"

/// The game's own characters and abilities on an open floor. Everybody has hit points to spare and
/// stands still unless an ability moves them.
class AbilityTest : public EngineTest {
protected:
    static constexpr float kHitPoints = 10000;
    static constexpr int kOurTeam = 1;
    static constexpr int kTheirTeam = 2;

    AbilityTest() { ClearArena(); }

    void ClearArena();

    /// Puts `hero` at the origin, with the asset abilities/`name` as `ability` in slot 0. `tuning`
    /// is laid over the asset, so that a test's distances survive the next round of balancing.
    void Equip(const std::string& name, const std::string& tuning = {});
    Ref<PlayerHandler> AddEnemy(Vec3 position) { return AddCharacter(position, kTheirTeam); }
    Ref<PlayerHandler> AddAlly(Vec3 position) { return AddCharacter(position, kOurTeam); }
    /// A wall 2 units high, of the kind `WALL` unless another is named.
    void AddWall(Vec3 centre, Vec2 size, const std::string& kind = "WALL");
    /// A crate that takes this many hits.
    Ref<Entity> AddCrate(Vec3 position, int health);

    bool Cast(Vec3 aim = kForward) { return hero->AbilityHandler()->ActivateAbility(0, aim); }
    /// Runs until the cast has ended; returns the seconds that took.
    float FinishCast();
    /// The ability's plain damage.
    float Damage() const { return hero->GetAbilityDamage(ability->AttackType()); }
    static float HpLost(Ref<PlayerHandler> character);

    Ref<PlayerHandler> hero;
    Ref<Abilities> ability;

private:
    Ref<PlayerHandler> AddCharacter(Vec3 position, int team, const std::string& settings = "dash");
    Ref<Entity> Place(const std::string& fields, Vec3 position);

    int files = 0;
};
