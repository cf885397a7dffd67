#pragma once

#include <vector>

#include "characters/power_pack_type.h"
#include "characters/stats/character_data.h"
#include "engine/scene/component.h"

class AbilityHandler;
class Animator;
class BasicMovement;
class CharacterController;
class EffectHandler;
class OnlineAvatar;
class OrbCarrier;
class OrbHandler;
class PowerupHandler;
class StatusHandler;
class StunHandler;
class TeamMember;

/// The hub of a character: its data, its level and what follows from them, and the way to every
/// other component on its root object.
class PlayerHandler : public Component {
public:
    /// How many a typical map holds, for the cache from colliders.
    static constexpr size_t colliderCacheCapacity = 8;
    bool isAI = false;
    Ref<CharacterData> characterData;
    /// What is seen, and what turns; the root itself never does.
    Ref<Entity> model;
    OptionalRef<Entity> jointRoot;
    std::vector<Ref<Entity>> meshes;
    OptionalRef<ParticleSystem> normalWalkingVfx;
    OptionalRef<ParticleSystem> speedUpWalkingVfx;
    OptionalRef<ParticleSystem> slowWalkingVfx;
    Ref<Animator> anim;
    /// A summoned helper: it vanishes when knocked out and counts for no score.
    bool isMinorCharacter = false;
    bool isQuickCastNormalAbility = false;
    FIELDS(isAI, characterData, model, jointRoot, meshes, normalWalkingVfx, speedUpWalkingVfx,
           slowWalkingVfx, anim, isMinorCharacter, isQuickCastNormalAbility)

    /// Set in an online match only.
    Ref<OnlineAvatar> networkController;
    int roomCharacterID = 0;
    float CooldownMod = 1;
    /// Derived by `UpdatePlayerValue`.
    float NormalAttackDamage = 0;
    float SuperAttackDamage = 0;
    float MoveSpeed = 0;

    /// Each is looked up on first use and kept; missing if the character has none.
    Ref<::BasicMovement> BasicMovement() const;
    Ref<::OrbHandler> OrbHandler() const;
    Ref<::EffectHandler> EffectHandler() const;
    Ref<::StunHandler> StunHandler() const;
    /// The team, which the arena keeps on the character's carrier of orbs.
    Ref<TeamMember> Team() const;
    Ref<::PowerupHandler> PowerupHandler() const;
    Ref<::StatusHandler> StatusHandler() const;
    Ref<::CharacterController> CharacterController() const;
    Ref<Collider> Col() const;

    /// The abilities and the orbs stand above the characters, so these two take their type from
    /// the folder that asks. Each is found on the first call and kept, like the parts above.
    template <class Handler = ::AbilityHandler>
    Ref<Handler> AbilityHandler() const {
        if (!abilityHandler) {
            abilityHandler = Get<Handler>();
        }
        return static_cast<Handler*>(abilityHandler.Get());
    }
    /// The arena's carrier is the character's team.
    template <class Carrier = ::OrbCarrier>
    Ref<Carrier> OrbCarrier() const {
        return static_cast<Carrier*>(Team().Get());
    }

    /// Steered by a person, here or elsewhere.
    bool IsClient() const { return !isAI; }
    float currLevel() const { return level; }
    Ref<BaseStats> baseStats() const;

    /// Runs on the first frame.
    virtual void InitializePlayer();
    /// Derives damage, speed and hit points; the share of hit points left stays the same.
    virtual void UpdatePlayerValue();

    void SetPlayerLevel(float newLevel);
    /// Stores the level and derives nothing.
    void SetCurrLevel(float newLevel) { level = newLevel; }
    /// Adds `value` levels to the stats of this type.
    void UpdatePlayerStats(PowerPackType type, float value);
    /// Adds `value` levels to every stat, in force from the next `UpdatePlayerValue`.
    void UpdateAllPlayerStats(float value);
    /// Takes up a power pack, and tells the local player so.
    void IncreasePowerPack(float amount, PowerPackType type);

    float GetAbilityDamage(ATKType type) const;
    float GetHealthPoint() const;
    /// For healers only.
    float GetHealingAmount(ATKType type) const;
    void SetMeshesActive(bool isActive);

protected:
    void OnStart() override { InitializePlayer(); }

private:
    template <class T>
    Ref<T> Sibling(Ref<T>& kept) const;

    float level = 0;
    /// Levels added by power-ups.
    float healthRatingIncrement = 0;
    float moveSpeedRatingIncrement = 0;
    float normalAttackRatingIncrement = 0;
    float superAttackRatingIncrement = 0;

    mutable Ref<::BasicMovement> basicMovement;
    mutable Ref<Component> abilityHandler;
    mutable Ref<::OrbHandler> orbHandler;
    mutable Ref<::EffectHandler> effectHandler;
    mutable Ref<::StunHandler> stunHandler;
    mutable Ref<TeamMember> team;
    mutable Ref<::PowerupHandler> powerupHandler;
    mutable Ref<::StatusHandler> statusHandler;
    mutable Ref<::CharacterController> characterController;
    mutable Ref<Collider> col;
};
