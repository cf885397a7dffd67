/*
 * Moves an object by its velocity each frame, with optional gravity, until it meets a solid
 * collider or the floor at height 0. `OnFrame` works out the motion and detects landing; `Travel`
 * sweeps the collider along it and sets the position.
 */
#include "engine/physics/rigid_body.h"

#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

REGISTER(RigidBody)

namespace {

constexpr float kGravity = 9.81F;
/// Units above the floor that count as lying on it.
constexpr float kRestingHeight = 0.001F;

}  // namespace

// Moving every frame keeps a flight smooth at any frame rate; triggers notice at their next step.
void RigidBody::OnFrame() {
    const float clearance = HeightAboveFloor();
    if (useGravity && clearance > kRestingHeight) {
        velocity.y -= kGravity * Time::Delta();
    }
    const Vec3 motion = velocity * Time::Delta();
    // With a clearance of 0.05 and a fall of 0.08 the sum is -0.03, so the fall is cut to 0.05. A
    // body resting without downward velocity does not land again.
    const bool lands = useGravity && motion.y < 0 && clearance + motion.y <= kRestingHeight;
    if (!lands) {
        Travel(motion);
        return;
    }
    Travel(WithY(motion, -clearance));
    velocity = Vec3(0);
    OnLanded.Raise();
}

void RigidBody::Travel(Vec3 motion) {
    if (motion == Vec3(0)) {
        return;
    }
    if (collider && collider->IsRunning() && !collider->IsTrigger()) {
        for (const RaycastHit& hit :
             Physics::SweepAll(collider->WorldShape(), motion, Length(motion))) {
            // Something touched from the start blocks only motion towards it, so a body can slide
            // along it or back away.
            const bool isLeaving =
                hit.distance == 0 && Dot(hit.point - collider->WorldShape().center, motion) <= 0;
            if (hit.collider->IsTrigger() || hit.entity->IsUnder(entity) || isLeaving) {
                continue;
            }
            // Hits come nearest first, so the first one not skipped ends the motion.
            entity->SetPosition(Position() + Normalized(motion) * hit.distance);
            velocity = Vec3(0);
            // At distance 0 they already touched, so pressing on sends no further contact.
            if (hit.distance > 0) {
                SendContact(*collider, Component::kCollisionEnter, hit.collider);
                SendContact(*hit.collider, Component::kCollisionEnter, collider);
            }
            return;
        }
    }
    entity->SetPosition(Position() + motion);
}

float RigidBody::HeightAboveFloor() const {
    return collider ? collider->WorldBounds().min.y : Position().y;
}
