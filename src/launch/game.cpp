/*
 * Starts the game in a fixed order, each step relying on those before it. The engine is built
 * first, on the content folder, then the data folder is opened for the log and settings, and the
 * services are installed. The tables are checked before the backend loads its data, and the first
 * scene comes last, when all of these are in place. A step that throws ends the construction.
 */
#include "launch/game.h"

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "launch/designer_tables.h"
#include "launch/folders.h"
#include "services/cloud/cloud.h"
#include "services/cloud/local/local_backend.h"
#include "services/device/desktop_device.h"
#include "services/sign_in/credential_store.h"
#include "services/storage/stored_settings.h"
#include "services/telemetry/file_telemetry.h"

namespace {

void OpenDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories reports no error for a folder that already exists, so access checks that
    // files can be made in it.
    if (error || access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("The data folder " + folder.string() + " cannot be written");
    }
    Log::OpenFile(folder / "game.log");
    StoredSettings::Open(folder);
}

void StartServices(const GameOptions& options) {
    Device::Install(std::make_shared<DesktopDevice>(options.dataFolder));
    Telemetry::Install(FileTelemetry::Open(options.dataFolder));
    using enum CredentialStore::Keyring;
    CredentialStore::Use(
        std::make_shared<CredentialStore>(options.dataFolder, options.useKeyring ? Use : Avoid));
}

std::shared_ptr<LocalBackend> StartBackend(const GameOptions& options) {
    const std::filesystem::path file = options.backendFile.empty()
                                           ? options.dataFolder / Game::kBackendFileName
                                           : options.backendFile;
    // The backend has dice of its own, so that opening a chest does not change the next match.
    auto backend =
        std::make_shared<LocalBackend>(file, BackendData::Load(), Dice(options.seed).Next());
    // Cloud and the Game object share this one backend.
    Cloud::Use(backend);
    return backend;
}

}  // namespace

Game::Game(const GameOptions& options)
    : engine({FindContentFolder(), options.seed, options.clock}) {
    // This comes before the first log line, which would otherwise precede the opening of game.log.
    OpenDataFolder(options.dataFolder);
    Log::Info(Device::ProductName() + " " + Device::AppVersion());
    StartServices(options);
    DesignerTables::Require();
    backend = StartBackend(options);
    if (!options.firstScene.empty()) {
        Scenes::Load(options.firstScene);
    }
}
