#pragma once

#include <memory>
#include <vector>

#include "characters/status/status_effect.h"

/// Runs a character's status effects, at most one of each kind.
class StatusHandler : public CharacterPart {
public:
    /// If one of its kind is held already, that one is reset and this one is dropped.
    void AddStatusEffects(std::shared_ptr<StatusEffect> effect);
    /// Without ending it.
    void RemoveEffect(const StatusEffect& effect);
    /// Takes every effect away early, as for a character that leaves the field.
    void RemoveAll();
    bool IsImmovable() const { return IsEffectActive(EffectType::IMMOVABLE) != nullptr; }
    /// The effect of this kind, or null.
    std::shared_ptr<StatusEffect> IsEffectActive(EffectType kind) const;

private:
    void OnFrame() override;
    bool Holds(const std::shared_ptr<StatusEffect>& effect) const;

    std::vector<std::shared_ptr<StatusEffect>> statusEffects;
};
