#pragma once

#include "engine/scene/component.h"

struct ScaleChanger {
    bool freezeY = true;
    OptionalRef<Entity> transform;
    FIELDS(freezeY, transform)

    void SetScale(float newScale) const;
};

/// The rectangle in which carriers keep their orbs: around its object, as wide and deep as its
/// local scale. Without one in the scene, everywhere is safe.
class SafetyZone : public Component {
public:
    static inline Ref<SafetyZone> instance;

    /// Resizes the zone's own object unless it names another.
    ScaleChanger scaleChanger;
    FIELDS(scaleChanger)

    /// The edge is outside.
    static bool IsInSafety(Vec3 position);
    static void SetScale(float newScale);

private:
    void OnCreate() override;
};

/// Tells when its object enters the first, and leaves the last, of the safety zones' triggers.
class SafetyObject : public Component {
public:
    Event<> OnEnterSafety;
    Event<> OnExitSafety;

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    int overlappingSafeZones = 0;
};
