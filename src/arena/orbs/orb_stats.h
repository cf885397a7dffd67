#pragma once

#include <vector>

#include "engine/content/asset.h"

class Entity;
class OrbTemplate;
class PlayerHandler;

enum class ModType { ATTACK, DEFENSE, MOVESPEED, COOLDOWN, FORCE };

class OrbModData : public Asset {
public:
    /// For 1, 2, 3... carried orbs.
    std::vector<float> modValues;
    ModType modType = ModType::ATTACK;
    FIELDS(modValues, modType)
};

/// A bonus that grows with the orbs a character carries. No mode applies one at present.
class OrbStats : public Asset {
public:
    Ref<OrbModData> orbModData;
    OptionalRef<OrbTemplate> orbTemplate;
    FIELDS(orbModData, orbTemplate)

    /// Creates the bonus's model under `parent`.
    Ref<OrbTemplate> Init(Ref<Entity> parent) const;
    /// 0 outside the table.
    float GetModificationValue(int orbCount) const;
    virtual void ApplyModification(Ref<PlayerHandler> /*player*/, int /*orbCount*/) const {}

protected:
    /// 1 for a single orb; beyond the table, its last value.
    float Modifier(int orbCount) const;
};

class OrbAttack : public OrbStats {
public:
    void ApplyModification(Ref<PlayerHandler> player, int orbCount) const override;
};

class OrbDefense : public OrbStats {
public:
    void ApplyModification(Ref<PlayerHandler> player, int orbCount) const override;
};

class OrbMoveSpeed : public OrbStats {
public:
    void ApplyModification(Ref<PlayerHandler> player, int orbCount) const override;
};

class OrbCooldown : public OrbStats {
public:
    void ApplyModification(Ref<PlayerHandler> player, int orbCount) const override;
};

class OrbForce : public OrbStats {
public:
    void ApplyModification(Ref<PlayerHandler> player, int orbCount) const override;
};
