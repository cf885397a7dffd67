#include "launch/game.h"

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "launch/folders.h"
#include "services/device/desktop_device.h"
#include "services/storage/stored_settings.h"
#include "services/telemetry/file_telemetry.h"

namespace {

void OpenDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("The data folder " + folder.string() + " cannot be written");
    }
    Log::OpenFile(folder / "game.log");
    StoredSettings::Open(folder);
}

void StartServices(const GameOptions& options) {
    Device::Install(std::make_shared<DesktopDevice>(options.dataFolder));
    Telemetry::Install(FileTelemetry::Open(options.dataFolder));
}

}  // namespace

Game::Game(const GameOptions& options)
    : engine({FindContentFolder(), options.seed, options.clock}) {
    OpenDataFolder(options.dataFolder);
    Log::Info(Device::ProductName() + " " + Device::AppVersion());
    StartServices(options);
    if (!options.firstScene.empty()) {
        Scenes::Load(options.firstScene);
    }
}
