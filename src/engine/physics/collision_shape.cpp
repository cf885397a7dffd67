#include "engine/physics/collision_shape.h"

CollisionShape CollisionShape::Sphere(Vec3 center, float radius) {
    return {.center = center, .radius = std::abs(radius)};
}

CollisionShape CollisionShape::Capsule(Vec3 center, float radius, float height, Quat rotation) {
    const float halfSpine = std::max(height / 2 - radius, 0.0F);
    return {center, rotation, Vec3(0, halfSpine, 0), radius};
}

Bounds CollisionShape::GetBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                       glm::abs(axes[2]) * halfExtents.z;
    return Bounds::Around(center, reach + radius);
}
