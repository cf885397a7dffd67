#include "engine/physics/collision_shape.h"

CollisionShape CollisionShape::Sphere(Vec3 center, float radius) {
    return {.center = center, .radius = std::abs(radius)};
}

CollisionShape CollisionShape::Capsule(Vec3 center, float radius, float height, Quat rotation) {
    const float halfSpine = std::max(height / 2 - radius, 0.0F);
    return {center, rotation, Vec3(0, halfSpine, 0), radius};
}

Bounds CollisionShape::GetBounds() const {
    // Every axis of a unit quaternion's matrix is finite, so an extent of zero adds a zero, and
    // a radius then leaves no zero behind: a sphere reaches its radius every way, an upright
    // capsule its spine's axis alone, and an unturned box its own extents, each to the same bits.
    if (radius != 0 && halfExtents == Vec3(0)) {
        return Bounds::Around(center, Vec3(radius));
    }
    if (IsUnturned()) {
        return Bounds::Around(center, halfExtents + radius);
    }
    if (radius != 0 && halfExtents.x == 0 && halfExtents.z == 0) {
        // The second column of `glm::mat3_cast`, by its own steps.
        const Quat& q = rotation;
        const Vec3 spine(2.0F * (q.x * q.y - q.w * q.z), 1.0F - 2.0F * (q.x * q.x + q.z * q.z),
                         2.0F * (q.y * q.z + q.w * q.x));
        return Bounds::Around(center, glm::abs(spine) * halfExtents.y + radius);
    }
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                       glm::abs(axes[2]) * halfExtents.z;
    return Bounds::Around(center, reach + radius);
}
