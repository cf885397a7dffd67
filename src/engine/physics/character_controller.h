#pragma once

#include "engine/physics/collider.h"

/// A capsule that walks. It slides along solids and other controllers, and never stands on
/// anything but the floor at y = 0. Its position may also be written directly: the next `Move`
/// takes it out of whatever it was put into.
class CharacterController : public CapsuleCollider {
public:
    CharacterController() {
        blocksPaths = false;
        isWalker = true;
    }

    /// Sends `OnCollisionEnter` to both sides for each solid that it newly presses against.
    void Move(Vec3 motion);

private:
    /// Each of these gives the place where the capsule comes to rest.
    CollisionShape Advance(CollisionShape capsule, Vec3 step);
    CollisionShape LeaveSolids(CollisionShape capsule);
    CollisionShape NearestFreePlace(const CollisionShape& capsule) const;
    void GatherObstacles(const Bounds& bounds);
    void NoteContact(Ref<Collider> other);
    void ReportNewContacts();

    struct Obstacle {
        Ref<Collider> collider;
        CollisionShape shape;
    };
    /// What the present move may meet.
    std::vector<Obstacle> solids;
    std::vector<Obstacle> walkers;
    std::vector<Ref<Collider>> contacts;
    std::vector<Ref<Collider>> previousContacts;
    Vec3 lastFreeCenter{0};
};
