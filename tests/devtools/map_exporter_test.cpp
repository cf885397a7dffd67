/*
 * Builds one small map from inline YAML and checks what MapExporter makes of it, first as the
 * values that Collect returns and then as the JSON file that a click on its panel's button writes.
 * Both tests share the fixture's scene, in which four objects belong in the list and three other
 * colliders have to stay out.
 */
#include "devtools/pages/map_exporter.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "realtime/gameplay/network_map_objects.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace {

class MapExporterTest : public EngineTest {
protected:
    MapExporterTest() {
        // Map stands at [5, 0, 5], so a position measured from the world's origin would show:
        // Stone would come out at 7 and 9 in place of 2 and 4.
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
    Launcher:
      template: match/machines/launch_pad
      with: {reach: 6}
      position: [-4, 0, 0]
      tags: [LaunchPad]
      BoxCollider: {}
    Loose: {BoxCollider: {}}
)");
        Step();
    }
};

TEST_F(MapExporterTest, ExportsWhatTheServerKnowsFromTheOrigin) {
    const std::vector<MapExporter::Entity> found = Named("Map")->Get<MapExporter>()->Collect();
    // Stone takes the tag Wall from its parent. Hidden is inactive, Pad is tagged Respawn and
    // Loose has no tag, which keeps them out.
    ASSERT_EQ(found.size(), 4U);
    EXPECT_EQ(found[0].Name, "Map > Walls > Stone");
    EXPECT_EQ(found[0].Tag, "Wall");
    EXPECT_FLOAT_EQ(found[0].PosX, 2);
    // The list is flat: its Y is the scene's z, so SizeY is the box's third number and not its
    // height of 3.
    EXPECT_FLOAT_EQ(found[0].PosY, 4);
    EXPECT_FLOAT_EQ(found[0].SizeY, 4);

    // A spawn-point marker names the spawn in place of the object's id.
    EXPECT_TRUE(found[1].Destroyable);
    // The marker's 1 replaces the 7 written in the scene, and leaves 1 free as an object id for
    // Other Crate below.
    EXPECT_EQ(found[1].ID, 1);
    EXPECT_EQ(found[1].HP, 3);
    // One without an id gets the first that is free, as the match's own map controller gives it.
    EXPECT_EQ(found[2].ID, 1);
    // A launch pad tells where it throws to, from the map's origin.
    EXPECT_EQ(found[3].Tag, "LaunchPad");
    EXPECT_FLOAT_EQ(found[3].DesX, -4);
    EXPECT_FLOAT_EQ(found[3].DesY, 6);
    EXPECT_FLOAT_EQ(found[0].DesX, 0);
}

TEST_F(MapExporterTest, ItsPanelWritesTheListUnderTheFolderReplacingAnEarlierFile) {
    const TemporaryFolder folder;
    const auto exporter = Named("Map")->Get<MapExporter>();
    // The panel starts from the exporter's folder and its object's name.
    EXPECT_EQ(exporter->LocationField()->Text(), MapExporter::DEFAULT_FOLDER);
    EXPECT_EQ(exporter->FileNameField()->Text(), "Map");
    exporter->LocationField()->SetText(folder.path.string());
    exporter->FileNameField()->SetText("meadow");
    // The unnamed stream closes with this statement, so the old text is on disk before the export.
    // It is no JSON: the parse below would throw if the export added to it.
    std::ofstream(folder.path / "meadow.json") << "stale and much longer than the new file";
    std::vector<std::string> lines;
    Log::Observe([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    exporter->ExportButton()->Click();
    Log::Observe({});
    EXPECT_EQ(lines.front(), "Clicked");
    EXPECT_THAT(lines, testing::Contains("launchpad :   Launcher"));
    EXPECT_THAT(lines, testing::Contains("Des X :   -4"));

    const auto list = nlohmann::ordered_json::parse(std::ifstream(folder.path / "meadow.json"));
    ASSERT_EQ(list.size(), 4U);
    std::vector<std::string> keys;
    // ordered_json keeps the keys as they stand in the file, where plain json would sort them by
    // name.
    for (const auto& [key, value] : list[1].items()) {
        keys.push_back(key);
    }
    EXPECT_THAT(keys,
                testing::ElementsAre("Name", "Tag", "PosX", "PosY", "SizeX", "SizeY", "Destroyable",
                                     "ID", "HP", "IsStartingPos", "DesX", "DesY"));
    EXPECT_EQ(list[1]["Tag"], "DestructibleBlocker");
}

}  // namespace
