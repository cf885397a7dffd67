#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class Button;
class InputField;

/// Writes a map's collision layout as JSON, for the realtime server that simulates its matches:
/// the walls, obstacles, spawn points, launch pads, bushes and breakable blockers, as the client
/// has them. A developer's tool, which only the rig holds: its `export map` step places it on a
/// map's grid, where it shows a small panel of its own with the folder, the name and "Export".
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

    /// The panel, laid over the map while the exporter runs.
    static constexpr const char* PANEL = "scenes/devtools/map_exporter_panel";
    /// Relative to the folder that the program runs in.
    static constexpr const char* DEFAULT_FOLDER = "layouts";

    std::string saveLocation = DEFAULT_FOLDER;
    /// Without the extension. Empty takes the name of the exporter's object.
    std::string exportFileName;
    FIELDS(saveLocation, exportFileName)

    /// The panel's two fields, which keep their edits, and its button.
    Ref<InputField> LocationField() const { return locationField; }
    Ref<InputField> FileNameField() const { return fileNameField; }
    Ref<Button> ExportButton() const { return exportButton; }

    /// The tags that the server knows.
    static bool IsExportedTag(std::string_view tag);
    /// The object's own tag, or its nearest ancestor's; the empty text when none has one.
    static std::string MeaningfulTag(const ::Entity& object);

    /// Moves the map to the origin and describes every box collider below it that the server
    /// needs to know of.
    std::vector<Entity> Collect();
    /// Writes them, replacing any earlier export, and returns where they went.
    std::filesystem::path ExportTemplate();

private:
    void OnStart() override;
    void OnExportPressed();

    Ref<::Entity> panel;
    Ref<InputField> locationField;
    Ref<InputField> fileNameField;
    Ref<Button> exportButton;
};
