#pragma once

#include <string>
#include <vector>

#include "characters/stats/ability_types.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

class Abilities;
class AbilitySO;
class Collider;
class PlayerHandler;
class SkillBarHud;
class SkillIndicator;

/// Owns a character's abilities and casts them for the sticks, for a bot or for the server.
/// An ability's slot is its place in the list: 0 for the normal one, 1 for the super.
class AbilityHandler : public Component {
public:
    std::vector<Ref<AbilitySO>> activeAbilities;
    /// These take the slots after the active ones.
    std::vector<Ref<AbilitySO>> passiveAbilities;
    /// A second local character, whose slots are cast with `abilityKeys` instead of the sticks.
    bool isAdditionalPlayer = false;
    std::vector<Key> abilityKeys;
    /// A bot is not bound to the sticks and shows no cooldowns or aiming shapes.
    bool isAI = false;
    OptionalRef<SkillIndicator> skillIndicator;
    /// Where auto-aim looks for characters, for breakables, and for candy and power packs.
    LayerMask abilityDetectionLayer;
    LayerMask obstacleDetectionLayer;
    LayerMask pickableDetectionLayer;
    OptionalRef<SkillBarHud> skillBarHud;
    /// Picks the voice line.
    std::string CharacterName;
    FIELDS(activeAbilities, passiveAbilities, isAdditionalPlayer, abilityKeys, isAI, skillIndicator,
           abilityDetectionLayer, obstacleDetectionLayer, pickableDetectionLayer, skillBarHud,
           CharacterName)

    /// By slot.
    std::vector<Ref<Abilities>> abilities;
    /// One of the abilities is being cast, so no other can be.
    bool IsCasting = false;
    /// The kind being cast. Online, it is also set to address the calls that echo the server.
    Ability CurrCastingAbilityType = Ability::BLINK;
    /// The game time at which the last cast began.
    float AbilityExecuteTime = 0;
    /// Raised when a cast is tried, whether or not the ability turns out to be ready.
    Event<> OnAbilityActivate;

    /// Adds a T with these settings to the character, in the next slot.
    template <class T>
    void Install(Ref<AbilitySO> settings) {
        AddAbility(entity->Add<T>([&](T& ability) {
            ability.SetAbilitySO(settings);
            ability.SetDataSO(settings);
        }));
    }
    void AddAbility(Ref<Abilities> ability);
    int AbilityAmount() const { return static_cast<int>(abilities.size()); }
    /// Binds the ability sticks to this character. Offline the player's handler does so itself.
    void RegisterAbilityInput();

    // Casts. Each does nothing while a cast is running, and a result says whether one began.

    /// At the auto-aim target, or straight ahead without one.
    bool ActivateAbility(int slotIndex);
    bool ActivateAbility(ATKType type);
    bool ActivateAbility(int slotIndex, Vec3 dir);
    /// For a pressed stick: only a quick-cast ability goes off, at the nearest enemy in front.
    bool AbilityHoldActivation(int slotIndex, Vec3 dir);
    /// Aims now and casts after the delay. While one cast waits, further delayed ones are dropped.
    void ActivateAbility(Ref<AbilitySO> ability, float delayDuration, bool isOnlyAI);
    void ActivateAbility(Ref<AbilitySO> ability, Vec3 targetPos);
    /// Casts the super `accuracy` seconds after aiming it: the longer, the easier to dodge.
    void ActivateSpecialAbility(float accuracy);

    // Each of these is false or 0 for an ability that the character lacks.
    bool IsAbilityReady(ATKType type) const;
    bool IsAbilityReady(Ref<AbilitySO> ability) const;
    bool IsAbilityReadyInSlot(int slot) const;
    bool IsAbilityCasting(Ref<AbilitySO> ability) const;
    /// The full range.
    float GetAbilityDistance(int slot) const;
    void ResetAbility(ATKType type);

    // Auto-aim: the nearest target within the slot's range, or a missing reference.

    /// A character, failing that a breakable, failing that something to pick up.
    Ref<Entity> GetNearbyTarget(int slotIndex, bool isOnlyAI, bool isTargetAlly) const;
    Ref<Entity> GetEnemyInfront(int slotIndex, bool isOnlyAI, bool isTargetAlly) const;
    Ref<Entity> DetectPlayer(int slotIndex, bool isOnlyAI, bool isTargetAlly, bool isFront) const;
    Ref<Entity> DetectDestructableObject(int slotIndex) const;
    Ref<Entity> DetectPickableObject(int slotIndex) const;

    // The server's echoes, passed to the ability of the kind `CurrCastingAbilityType`.
    void StartAbility();
    /// Also starts the cast, unless this device has done so itself.
    void StartAbilityEffect(Vec3 movePos);
    void AbilityHitEffect(Vec3 hitPosition, float remainingDistance);
    void EndAbilityEffect();
    void EndAbility();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ShowCharges() const;
    void ShowCooldowns() const;
    void ShowAim() const;
    void ReadAbilityKeys();

    /// -1 for none.
    int FirstSlot(const std::function<bool(const AbilitySO&)>& matches) const;
    int SlotOf(ATKType type) const;
    int SlotOf(const Ref<AbilitySO>& settings) const;
    Ref<Abilities> InSlot(int slot) const;
    Ref<Abilities> Addressed() const;

    bool Cast(int slot, Vec3 aim, bool isTap);
    Routine CastLater(int slot, Vec3 aim, float delay);
    Vec3 AutoAim(int slot, bool isOnlyAI) const;
    /// The offset to the target, or straight ahead for a missing one.
    Vec3 AimAt(const Ref<Entity>& target) const;
    Ref<Entity> Nearest(int slot, LayerMask layers,
                        const std::function<bool(const Collider&)>& accepts) const;

    Ref<PlayerHandler> playerHandler;
    RoutineId skillDelayRoutine = 0;
};
