/*
 * Small records with listed fields, one of which can also move an entity.
 */
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/scene/entity.h"

struct KeyPairedInt {
    std::string key;
    int value = 0;
    FIELDS(key, value)
};

struct StringFloatPair {
    std::string key;
    float value = 0;
    FIELDS(key, value)
};

/// An object and the place where it belongs.
struct TranformTargetPair {
    Ref<Entity> transform;
    Ref<Entity> target;
    FIELDS(transform, target)

    void MoveTransformToTarget() const {
        // With either reference empty nothing moves. Only the position is copied; the rest of the
        // entity stays as it was.
        if (transform && target) {
            transform->SetPosition(target->Position());
        }
    }
};
