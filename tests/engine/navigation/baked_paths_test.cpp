/*
 * Compares meshes fetched through the folder of kept files with meshes baked directly from the
 * same floor, walls and walker radius. The direct bake is the reference throughout, and the
 * comparison is byte for byte, so baking has to give the same bytes for the same input. Counting
 * the files in the folder shows what was kept.
 */
#include "engine/navigation/baked_paths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/navigation/mesh_baker.h"
#include "rig/temporary_folder.h"

namespace {

constexpr float kWalkerRadius = 0.5F;
const Bounds kFloor = Bounds::Around(Vec3(0), {10, 0, 10});
const std::vector<CollisionShape> kWalls = {CollisionShape::Box({0, 0.5F, 0}, {1, 1, 5}),
                                            CollisionShape::Box({6, 0.5F, 3}, {2, 1, 1})};

class BakedPathsTest : public testing::Test {
protected:
    // The folder is a setting shared by the whole program. The member is built before this body
    // runs and destroyed after the destructor's body, so the setting never names a folder that has
    // already gone.
    BakedPathsTest() { BakedPaths::SetFolder(folder.path); }
    ~BakedPathsTest() override { BakedPaths::SetFolder({}); }

    std::vector<std::filesystem::path> Files() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            files.push_back(entry.path());
        }
        return files;
    }

    TemporaryFolder folder;
};

TEST_F(BakedPathsTest, KeepsAMeshThatIsTheSameAsAFreshBake) {
    const std::vector<unsigned char> fresh = BakeNavMesh(kFloor, kWalls, kWalkerRadius);
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(BakedPaths::Get(kFloor, kWalls, kWalkerRadius), fresh);
    // Has to stop the test on failure, since the first file is taken from the list below.
    ASSERT_EQ(Files().size(), 1U);

    // A damaged file is baked again and replaced.
    const std::filesystem::path file = Files().front();
    const auto size = std::filesystem::file_size(file);
    // Overwrites the last byte in place. The length stays the same, so only a look at the contents
    // can tell that the file is damaged.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
        .seekp(-1, std::ios::end)
        .put('\x7f');
    const std::vector<unsigned char> again = BakedPaths::Get(kFloor, kWalls, kWalkerRadius);
    EXPECT_EQ(again, fresh) << "a damaged mesh was used";
    EXPECT_EQ(std::filesystem::file_size(file), size);
    EXPECT_EQ(BakedPaths::Get(kFloor, kWalls, kWalkerRadius), fresh);
}

TEST_F(BakedPathsTest, BakesAnewForAnyChangeOfWhatGoesIn) {
    const std::vector<unsigned char> first = BakedPaths::Get(kFloor, kWalls, kWalkerRadius);
    std::vector<CollisionShape> moved = kWalls;
    // The second wall moves from x 4 to 8 to x 5 to 9, still on the floor, which ends at 10, so
    // the mesh really changes.
    moved[1].center.x += 1;
    const Bounds wider = Bounds::Around(Vec3(0), {12, 0, 10});
    const std::pair<std::vector<unsigned char>, std::vector<unsigned char>> cases[] = {
        {BakedPaths::Get(kFloor, moved, kWalkerRadius), BakeNavMesh(kFloor, moved, kWalkerRadius)},
        {BakedPaths::Get(wider, kWalls, kWalkerRadius), BakeNavMesh(wider, kWalls, kWalkerRadius)},
        {BakedPaths::Get(kFloor, kWalls, 1), BakeNavMesh(kFloor, kWalls, 1)},
        {BakedPaths::Get(kFloor, {}, kWalkerRadius), BakeNavMesh(kFloor, {}, kWalkerRadius)},
    };
    for (const auto& [kept, fresh] : cases) {
        EXPECT_EQ(kept, fresh);
        // Guards against a case whose change would not alter the mesh, which would let a wrongly
        // reused file pass.
        EXPECT_NE(kept, first);
    }
    // One file for the first mesh and one for each of the four changes: a new input does not
    // replace an older file.
    EXPECT_EQ(Files().size(), 5U);
}

TEST_F(BakedPathsTest, BakesWithoutAFolderItCanWrite) {
    const std::vector<unsigned char> fresh = BakeNavMesh(kFloor, kWalls, kWalkerRadius);
    // A plain file at this path keeps a folder from being made there, so nothing can be stored and
    // the mesh has to come from the bake itself.
    std::ofstream(folder.path / "taken") << "a file where the folder would be";
    BakedPaths::SetFolder(folder.path / "taken");
    EXPECT_EQ(BakedPaths::Get(kFloor, kWalls, kWalkerRadius), fresh);
    BakedPaths::SetFolder({});
    EXPECT_EQ(BakedPaths::Get(kFloor, kWalls, kWalkerRadius), fresh);
}

}  // namespace
