/*
 * Loads a small scene and asks for paths across it, to see which colliders the mesh leaves out and
 * that it goes with its scene.
 */
#include "engine/navigation/nav_mesh.h"

#include "support/engine_test.h"

namespace {

using NavMeshTest = EngineTest;

TEST_F(NavMeshTest, BakesOnlyLastingSolidsAndEndsWithItsScene) {
    LoadObjects(R"(
Floor: {NavMesh: {minimumSize: 20}}
Wall: {position: [0, 0, 5], BoxCollider: {size: 2}}
Crate: {BoxCollider: {size: 2, blocksPaths: false}}
Bush: {position: [0, 0, -5], BoxCollider: {size: 2, isTrigger: true}}
)");
    const auto cornersAt = [](float z) {
        // A straight path has two corners, its start and its goal, so more than two mean that it
        // bends around something.
        return NavMesh::FindPath({-5, 0, z}, {5, 0, z}).corners.size();
    };
    EXPECT_GT(cornersAt(5), 2U);
    EXPECT_EQ(cornersAt(0), 2U);
    EXPECT_EQ(cornersAt(-5), 2U);

    LoadObjects("Empty: {}");
    EXPECT_EQ(NavMesh::FindPath(Vec3(0), kRight).status, NavPathStatus::None);
}

}  // namespace
