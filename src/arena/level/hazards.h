#pragma once

#include "engine/scene/component.h"

/// A trigger that hurts a character once each time it enters.
class HitBox : public Component {
public:
    /// `damageAmount` is then a share of the character's maximum hit points.
    bool isPercentageBase = false;
    float damageAmount = 0;
    FIELDS(isPercentageBase, damageAmount)

    void OnTriggerEnter(Ref<Collider> other) override;
};

/// A trigger that keeps hurting whoever stands in it, and breaks what can be broken. Offline only.
class DOT_Interactable : public Component {
public:
    /// The share of the maximum hit points lost at each bite.
    float DamagePercentage = 0;
    FIELDS(DamagePercentage)

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
};
