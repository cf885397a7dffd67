#include "engine/navigation/walkable_mesh.h"

#include <gtest/gtest.h>

namespace {

constexpr float kWalkerRadius = 0.5F;
const Bounds kFloor = Bounds::Around(Vec3(0), {10, 0, 10});

CollisionShape Wall(float x, float z, float halfWidth, float halfDepth) {
    return CollisionShape::Box({x, 0.5F, z}, {halfWidth, 1, halfDepth});
}

WalkableMesh Bake(std::vector<CollisionShape> walls) {
    return {kFloor, walls, kWalkerRadius};
}

TEST(WalkableMesh, CrossesOpenFloorInOneLeg) {
    const NavPath path = Bake({}).FindPath({-7, 1.5F, -3}, {8, 0, 6});
    EXPECT_TRUE(path.IsComplete());
    EXPECT_EQ(path.corners, (std::vector<Vec3>{{-7, 0, -3}, {8, 0, 6}}));
}

TEST(WalkableMesh, RoundsAWallAtTheWalkersDistance) {
    const CollisionShape wall = Wall(0, 0, 1, 5);
    // The start touches the wall, where the mesh does not reach.
    const Vec3 start(-1.25F, 0, 1);
    const NavPath path = Bake({wall}).FindPath(start, {5, 0, 1});

    ASSERT_TRUE(path.IsComplete());
    EXPECT_EQ(path.corners.front(), start);
    EXPECT_LE(path.corners.size(), 6u);
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const Vec3 corner = path.corners[i];
        EXPECT_GT(glm::distance(corner, path.corners[i - 1]), 0.01F);
        EXPECT_GT(glm::distance(corner, wall.ClosestPoint(corner)), 0.3F);
        EXPECT_GT(corner.z, 0) << "took the long way round";
    }
}

TEST(WalkableMesh, TellsWhichGoalsCanBeReached) {
    // A fence cuts off x > 6. A second one at x = -4 has a door one tile wide.
    const WalkableMesh mesh =
        Bake({Wall(6, 0, 0.05F, 10), Wall(0, 4, 1, 1), Wall(-4, 6, 1, 5), Wall(-4, -6, 1, 5)});
    const std::pair<Vec3, NavPathStatus> cases[] = {
        {{-8, 0, 7}, NavPathStatus::Complete},    // through the door
        {{0, 0, 2.9F}, NavPathStatus::Complete},  // just outside a wall
        {{0, 0, 3.5F}, NavPathStatus::Partial},   // inside it
        {{8, 0, 0}, NavPathStatus::Partial},      // behind the fence
        {{40, 0, 0}, NavPathStatus::None},
    };
    for (const auto& [goal, status] : cases) {
        EXPECT_EQ(mesh.FindPath(Vec3(0), goal).status, status) << goal.x << ", " << goal.z;
    }
}

TEST(WalkableMesh, FindsFloorOnlyWithinTheGivenDistance) {
    const WalkableMesh mesh = Bake({Wall(0, 0, 1, 1)});
    EXPECT_FALSE(mesh.NearestPoint(Vec3(0), 1));
    const auto beside = mesh.NearestPoint({0.8F, 0, 0}, 1);
    ASSERT_TRUE(beside);
    EXPECT_NEAR(beside->x, 1.5F, 0.01F);
}

TEST(WalkableMesh, FindsTheNearestFloorHoweverFarWithinTheGivenDistance) {
    // Inside a wall six wide, the nearest floor is half a walker beyond its east face.
    const WalkableMesh mesh = Bake({Wall(0, 0, 3, 3)});
    for (const float x : {3.2F, 2.8F, 1.5F, 0.6F}) {
        const auto nearest = mesh.NearestPoint({x, 0, 0.5F}, 4);
        ASSERT_TRUE(nearest) << x;
        EXPECT_NEAR(nearest->x, 3.5F, 0.05F) << x;
        EXPECT_NEAR(nearest->z, 0.5F, 0.05F) << x;
    }
}

TEST(WalkableMesh, HasNoPathsWhenEverythingIsCovered) {
    EXPECT_EQ(Bake({Wall(0, 0, 10, 10)}).FindPath(Vec3(0), Vec3(1)).status, NavPathStatus::None);
}

}  // namespace
