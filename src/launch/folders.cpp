/*
 * Finds the folder of content to read and the folder of data to write, from the executable's
 * location and the environment.
 */
#include "launch/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace fs = std::filesystem;

fs::path FindContentFolder() {
    // An executable at /opt/game/bin/run gives /opt/game, because the file name and its folder are
    // both dropped.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    // The build links this folder to the source tree's content.
    fs::path folder = prefix / "share/tumbo-fray/content";
    if (!fs::is_directory(folder)) {
        throw std::runtime_error("The game's content is missing from " + folder.string());
    }
    return folder;
}

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative value is passed over in favour of HOME.
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / "tumbo-fray";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr) {
        throw std::runtime_error("There is no home folder to keep data in; give --data-dir");
    }
    return fs::path(home) / ".local/share/tumbo-fray";
}
