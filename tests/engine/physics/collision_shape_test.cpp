/*
 * Compares the bounds that shapes report with bounds worked out here by the general formula for
 * any rotation.
 */
#include "engine/physics/collision_shape.h"

#include <gtest/gtest.h>

namespace {

/// The bounds by the full turn of every axis, as for any rotation.
Bounds TurnedBounds(const CollisionShape& shape) {
    const glm::mat3 axes = glm::mat3_cast(shape.rotation);
    // Each turned axis adds its absolute share to the reach. For a box of half size 1 turned by 30
    // degrees, x reaches 0.866 + 0.5 = 1.366. The radius is the same in every direction, so it is
    // added after the turn.
    const Vec3 reach = glm::abs(axes[0]) * shape.halfExtents.x +
                       glm::abs(axes[1]) * shape.halfExtents.y +
                       glm::abs(axes[2]) * shape.halfExtents.z;
    return Bounds::Around(shape.center, reach + shape.radius);
}

const Quat kYaw = glm::angleAxis(glm::radians(30.0F), Vec3(0, 1, 0));

}  // namespace

TEST(CollisionShapeTest, BoundsOfSpheresCapsulesAndUnturnedBoxesAreThoseOfTheFullTurn) {
    const CollisionShape shapes[] = {
        CollisionShape::Sphere({1.5F, 0.25F, -3}, 0.7F),
        CollisionShape::Capsule({-2, 1, 4.1F}, 0.5F, 2, kYaw),
        CollisionShape::Capsule({0.3F, 1, 0}, 0.45F, 1.8F),
        CollisionShape::Box({6, 1, 2.5F}, {1, 1.5F, 0.25F}),
        CollisionShape::Box({6, 1, 2.5F}, {1, 0, 0.25F}),
        CollisionShape::Box({12, 0.5F, 0}, {1, 1, 1}, kYaw),
        {.center = {1, 2, 3}, .rotation = kYaw, .halfExtents = {0.5F, 0, 0}, .radius = 0.1F},
    };
    for (const CollisionShape& shape : shapes) {
        const Bounds bounds = shape.GetBounds();
        const Bounds turned = TurnedBounds(shape);
        // Compared without a tolerance, so a shorter way to the bounds has to round exactly as the
        // full formula does.
        EXPECT_EQ(bounds.min, turned.min) << shape.center.x;
        EXPECT_EQ(bounds.max, turned.max) << shape.center.x;
    }
}
