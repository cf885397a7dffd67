#pragma once

#include "engine/physics/collider.h"

/// Carries its object along at a velocity. It stops where it lands on the floor or, if its
/// collider is solid, where it meets another solid; both of those then get `OnCollisionEnter`.
class RigidBody : public Component {
public:
    Vec3 velocity{0};
    bool useGravity = false;
    FIELDS(velocity, useGravity)

    Event<> OnLanded;

private:
    void OnCreate() override { collider = Get<Collider>(); }
    void OnFrame() override;
    void Travel(Vec3 motion);
    float HeightAboveFloor() const;

    Ref<Collider> collider;
};
