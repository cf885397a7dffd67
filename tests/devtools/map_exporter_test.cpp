#include "realtime/gameplay/map_exporter.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "realtime/gameplay/network_map_objects.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace {

class MapExporterTest : public EngineTest {
protected:
    MapExporterTest() {
        LoadObjects(R"(
Map:
  position: [5, 0, 5]
  MapExporter: {}
  children:
    Walls:
      tags: [Wall]
      children:
        Stone: {position: [2, 0, 4], BoxCollider: {size: [2, 3, 4]}}
        Hidden: {active: false, BoxCollider: {}}
    Crate:
      tags: [DestructibleBlocker]
      BoxCollider: {}
      DestructableObject: {ObjectID: 7, maxHealth: 3}
      EnemySpawnPoint: {}
    Other Crate: {tags: [DestructibleBlocker], BoxCollider: {}, DestructableObject: {maxHealth: 1}}
    Pad: {tags: [Respawn], BoxCollider: {}}
    Loose: {BoxCollider: {}}
)");
        Step();
    }
};

TEST_F(MapExporterTest, ExportsWhatTheServerKnowsFromTheOrigin) {
    const std::vector<MapExporter::Entity> found = Named("Map")->Get<MapExporter>()->Collect();
    ASSERT_EQ(found.size(), 3U);
    EXPECT_EQ(found[0].Name, "Map > Walls > Stone");
    EXPECT_EQ(found[0].Tag, "Wall");
    EXPECT_FLOAT_EQ(found[0].PosX, 2);
    EXPECT_FLOAT_EQ(found[0].PosY, 4);
    EXPECT_FLOAT_EQ(found[0].SizeY, 4);

    // A spawn-point marker names the spawn in place of the object's id.
    EXPECT_TRUE(found[1].Destroyable);
    EXPECT_EQ(found[1].ID, 1);
    EXPECT_EQ(found[1].HP, 3);
    // One without an id gets the first that is free, as the match's own map controller gives it.
    EXPECT_EQ(found[2].ID, 1);
}

TEST_F(MapExporterTest, WritesTheListAsJsonUnderTheFolderReplacingAnEarlierFile) {
    const TemporaryFolder folder;
    const auto exporter = Named("Map")->Get<MapExporter>();
    exporter->saveLocation = folder.path.string();
    exporter->exportFileName = "meadow";
    std::ofstream(folder.path / "meadow.json") << "stale and much longer than the new file";
    ASSERT_EQ(exporter->ExportTemplate(), folder.path / "meadow.json");

    const auto list = nlohmann::json::parse(std::ifstream(folder.path / "meadow.json"));
    ASSERT_EQ(list.size(), 3U);
    std::vector<std::string> keys;
    for (const auto& [key, value] : list[1].items()) {
        keys.push_back(key);
    }
    EXPECT_THAT(keys, testing::UnorderedElementsAre("Name", "Tag", "PosX", "PosY", "SizeX", "SizeY",
                                                    "Destroyable", "ID", "HP", "IsStartingPos",
                                                    "DesX", "DesY"));
    EXPECT_EQ(list[1]["Tag"], "DestructibleBlocker");
}

}  // namespace
