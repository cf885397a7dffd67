#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Writes a map's collision layout as JSON, for the realtime server that simulates its matches:
/// the walls, obstacles, spawn points, launch pads, bushes and breakable blockers, as the client
/// has them. A developer's tool, which the rig's `export map` step places on a map's grid.
class MapExporter : public Component {
public:
    /// One exported collider. The keys of the JSON are these names, in this order.
    struct Entity {
        std::string Name;
        std::string Tag;
        float PosX = 0;
        float PosY = 0;
        float SizeX = 0;
        float SizeY = 0;
        bool Destroyable = false;
        int ID = 0;
        int HP = 0;
        bool IsStartingPos = false;
        float DesX = 0;
        float DesY = 0;
    };

    std::string saveLocation;
    /// Without the extension. Empty takes the name of the exporter's object.
    std::string exportFileName;
    FIELDS(saveLocation, exportFileName)

    /// The tags that the server knows.
    static bool IsExportedTag(std::string_view tag);
    /// The object's own tag, or its nearest ancestor's; the empty text when none has one.
    static std::string MeaningfulTag(const ::Entity& object);

    /// Moves the map to the origin and describes every box collider below it that the server
    /// needs to know of.
    std::vector<Entity> Collect();
    /// Writes them, replacing any earlier export, and returns where they went.
    std::filesystem::path ExportTemplate();
};
