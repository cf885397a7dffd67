#pragma once

#include <filesystem>

/// The content that belongs to the running program, whatever the working directory: beside an
/// installed game, or in the source tree that it was built in. Throws when there is none.
std::filesystem::path FindContentFolder();

/// `$XDG_DATA_HOME/tumbo-fray`, or its usual place in the home folder.
std::filesystem::path DefaultDataFolder();
