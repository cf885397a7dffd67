/*
 * Tests positions against the most recently created zone and separately counts trigger contacts.
 * IsInSafety compares x and z with half the zone object's local scale, ignoring height, while
 * SafetyObject's events depend only on colliders entering and leaving.
 */
#include "arena/orbs/safety_zone.h"

#include "engine/content/register.h"
#include "engine/physics/collider.h"

REGISTER(SafetyZone)
REGISTER(SafetyObject)

void ScaleChanger::SetScale(float newScale) const {
    transform->SetLocalScale({newScale, freezeY ? transform->LocalScale().y : newScale, newScale});
}

void SafetyZone::OnCreate() {
    instance = this;
    if (!scaleChanger.transform) {
        scaleChanger.transform = entity;
    }
}

bool SafetyZone::IsInSafety(Vec3 position) {
    if (!instance) {
        return true;
    }
    const Vec3 offset = glm::abs(position - instance->Position());
    const Vec3 reach = instance->entity->LocalScale() / 2.0F;
    return offset.x < reach.x && offset.z < reach.z;
}

void SafetyZone::SetScale(float newScale) {
    if (instance) {
        instance->scaleChanger.SetScale(newScale);
    }
}

void SafetyObject::OnTriggerEnter(Ref<Collider> other) {
    // The && keeps other colliders out of the count. Two overlapping zones take it through 1, 2,
    // 1, 0.
    if (other->Get<SafetyZone>() && overlappingSafeZones++ == 0) {
        OnEnterSafety.Raise();
    }
}

void SafetyObject::OnTriggerExit(Ref<Collider> other) {
    if (other->Get<SafetyZone>() && --overlappingSafeZones == 0) {
        OnExitSafety.Raise();
    }
}
