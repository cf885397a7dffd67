/*
 * Loads a small scene with a spawner and two named points, and checks that one engine step sets a
 * chest on each point and that a call of SpawnOnline adds two more.
 */
#include "realtime/gameplay/network_map_objects.h"

#include "engine/scene/entity.h"
#include "foundation/sound/sound_emitter.h"
#include "support/engine_test.h"

namespace {

class GemChestSpawnerTest : public EngineTest {};

TEST_F(GemChestSpawnerTest, SetsAChestOnEachPointAsThePointIsTurnedWhenTheMapStarts) {
    LoadObjects(R"(
Chests:
  GemChestSpawner: {gemChestTemplate: scenes/online/gem_chest, spawnPoints: [Near, Far]}
  children:
    Near: {position: [3, 0, -2], rotation: [0, 90, 0]}
    Far: {position: [-8, 0, 5]}
)");
    Step();
    // Nothing else in this scene brings a SoundEmitter, so counting them counts the chests; the
    // checks below rely on their following the order of spawnPoints.
    auto chests = FindAll<SoundEmitter>();
    ASSERT_EQ(chests.size(), 2U);
    const Ref<Entity> near = Named("Near");
    EXPECT_LT(Distance(chests[0]->GetEntity()->Position(), near->Position()), 1e-4F);
    EXPECT_LT(Distance(chests[0]->GetEntity()->Forward(), near->Forward()), 1e-4F);
    EXPECT_LT(Distance(chests[1]->GetEntity()->Position(), Vec3(-8, 0, 5)), 1e-4F);

    // The same through the match's spawner.
    Named("Chests")->Get<GemChestSpawner>()->SpawnOnline();
    EXPECT_EQ(FindAll<SoundEmitter>().size(), 4U);
}

}  // namespace
