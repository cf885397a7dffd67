#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/entity.h"
#include "engine/ui/label.h"
#include "foundation/values/scriptable_value.h"

/// Switches a part of a menu between its locked and its unlocked look.
struct ContentLocker {
    OptionalRef<IntValue> mmrNeeded;
    OptionalRef<Label> mmrNeededText;
    /// Shown while locked.
    std::vector<Ref<Entity>> toShow;
    /// Hidden while locked.
    std::vector<Ref<Entity>> toHide;
    FIELDS(mmrNeeded, mmrNeededText, toShow, toHide)

    /// No menu asks for a rating at present, so everything starts unlocked.
    void Start() const { SetUnlock(true); }

    void SetUnlock(bool isUnlocked) const {
        for (const Ref<Entity>& entity : toShow) {
            entity->SetActive(!isUnlocked);
        }
        for (const Ref<Entity>& entity : toHide) {
            entity->SetActive(isUnlocked);
        }
    }
};
