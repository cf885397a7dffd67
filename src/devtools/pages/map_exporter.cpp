/*
 * Turns the box colliders below the exporter's entity into a JSON list. `OnStart` builds a panel
 * whose fields write straight into the folder and file name, and its button runs `ExportTemplate`,
 * which calls `Collect` and writes the result. `Collect` changes the scene: it moves the entity
 * and numbers the map's objects before it reads a box. A failed write is thrown by
 * `ExportTemplate` and logged by the button's handler.
 */
#include "devtools/pages/map_exporter.h"

#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "arena/level/destructable_object.h"
#include "arena/level/launch_pad.h"
#include "arena/spawning/spawn_points.h"
#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "realtime/gameplay/network_map_objects.h"

REGISTER(MapExporter)

namespace {

// Compared letter for letter; a box with any other tag is left out.
constexpr std::array EXPORTED_TAGS = {
    "SpawnPlatform", "Wall", "DestructibleBlocker", "PlayerSpawnPoint", "Obstacle",
    "LaunchPad",     "Brush"};

// Puts each ancestor in front, up to the root: "Box" in "Walls" in "Map" gives "Map > Walls >
// Box".
std::string PathOf(const ::Entity& object) {
    std::string path = object.name;
    for (const ::Entity* parent = object.RawParent(); parent; parent = parent->RawParent()) {
        path.insert(0, parent->name + " > ");
    }
    return path;
}

}  // namespace

void MapExporter::OnStart() {
    panel = Instantiate(Content::Template(PANEL), entity);
    locationField = panel->Find("Save Location")->Get<InputField>();
    fileNameField = panel->Find("File Name")->Get<InputField>();
    exportButton = panel->Find("Export")->Get<Button>();
    // The fields are filled before their handlers are attached, so showing the entity's name as
    // the default leaves `exportFileName` itself empty.
    locationField->SetText(saveLocation);
    fileNameField->SetText(exportFileName.empty() ? entity->name : exportFileName);
    locationField->OnValueChanged.Add(this,
                                      [this](const std::string& text) { saveLocation = text; });
    fileNameField->OnValueChanged.Add(this,
                                      [this](const std::string& text) { exportFileName = text; });
    exportButton->OnClick.Add(this, &MapExporter::OnExportPressed);
}

void MapExporter::OnExportPressed() {
    Log::Info("Clicked");
    // Catches the failed write as well as the JSON library's error for a name that is not valid
    // UTF-8.
    try {
        Log::Info("Map layout written to " + ExportTemplate().string());
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

bool MapExporter::IsExportedTag(std::string_view tag) {
    return std::ranges::find(EXPORTED_TAGS, tag) != EXPORTED_TAGS.end();
}

// The nearest tag wins even if it is not an exported one: a box tagged "Decor" below a "Wall"
// gives "Decor" and is skipped.
std::string MapExporter::MeaningfulTag(const ::Entity& object) {
    for (const ::Entity* at = &object; at; at = at->RawParent()) {
        for (const std::string& tag : at->tags) {
            if (tag != "Untagged") {
                return tag;
            }
        }
    }
    return "";
}

std::vector<MapExporter::Entity> MapExporter::Collect() {
    // The bounds below are in world space, so the move has to come first for the positions to
    // count from the map's origin.
    entity->SetPosition(Vec3(0));
    // Has to precede the loop, which copies each breakable object's `ObjectID`.
    NetworkMapController::NumberObjects(entity);
    std::vector<Entity> found;
    for (const Ref<BoxCollider>& box : entity->GetAllInChildren<BoxCollider>()) {
        const ::Entity& object = *box->GetEntity();
        const std::string tag = MeaningfulTag(object);
        if (!IsExportedTag(tag)) {
            continue;
        }
        if (tag == "SpawnPlatform") {
            Log::Info("Spawn platform");
        }
        const Bounds bounds = box->WorldBounds();
        const Vec3 centre = bounds.Center();
        // The layout is flat: world z becomes `PosY` and `SizeY`, and height is dropped. A box
        // from (2, 0, 4) to (6, 3, 5) gives a position of 4 and 4.5 and a size of 4 and 1.
        Entity exported{.Name = PathOf(object),
                        .Tag = tag,
                        .PosX = centre.x,
                        .PosY = centre.z,
                        .SizeX = bounds.max.x - bounds.min.x,
                        .SizeY = bounds.max.z - bounds.min.z};
        if (const auto breakable = object.Get<DestructableObject>()) {
            exported.Destroyable = true;
            exported.ID = breakable->ObjectID;
            exported.HP = breakable->maxHealth;
        }
        // For spawn points, `ID` tells the kind: 0, 1 or 2. The tests run in order and the last
        // match wins, also over the number of a breakable object.
        if (object.Get<SpawnPoint>()) {
            exported.ID = 0;
        }
        if (object.Get<EnemySpawnPoint>()) {
            exported.ID = 1;
        }
        if (object.Get<AdditionalSpawnPoint>()) {
            exported.ID = 2;
        }
        exported.IsStartingPos = static_cast<bool>(object.Get<IsStartingPos>());
        const auto pad = object.Get<LevelObjLaunchPad>();
        Log::Error("launchpad :   " + (pad ? object.name : std::string()));
        // The destination is flattened like the centre, with world z in `DesY`. Without one, both
        // values stay 0.
        if (pad && pad->Destination) {
            exported.DesX = pad->Destination->Position().x;
            exported.DesY = pad->Destination->Position().z;
            Log::Info(Format("Des X :   {0}", exported.DesX));
        }
        found.push_back(std::move(exported));
    }
    return found;
}

std::filesystem::path MapExporter::ExportTemplate() {
    // The ordered variant keeps the keys as inserted; the library's default type would sort them
    // by name.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Entity& e : Collect()) {
        // A braced list whose items are all pairs starting with a string becomes a JSON object,
        // not an array.
        list.push_back({{"Name", e.Name},
                        {"Tag", e.Tag},
                        {"PosX", e.PosX},
                        {"PosY", e.PosY},
                        {"SizeX", e.SizeX},
                        {"SizeY", e.SizeY},
                        {"Destroyable", e.Destroyable},
                        {"ID", e.ID},
                        {"HP", e.HP},
                        {"IsStartingPos", e.IsStartingPos},
                        {"DesX", e.DesX},
                        {"DesY", e.DesY}});
    }
    const std::string text = list.dump(2);
    Log::Info(text);
    // The platform's own separator, whatever the folder was typed with.
    std::filesystem::path file =
        std::filesystem::path(saveLocation) /
        ((exportFileName.empty() ? entity->name : exportFileName) + ".json");
    // The folder is not created here. If it is missing, the stream fails to open, which sets its
    // state without throwing, and the check below turns that into an exception.
    std::ofstream out(file, std::ios::trunc);
    out << text << '\n';
    if (!out) {
        throw std::runtime_error("could not write " + file.string());
    }
    return file;
}
