#pragma once

#include <filesystem>

#include "services/storage/database.h"

namespace Server {

/// Opens the backend's database, creating or upgrading its tables. A file that is damaged, locked,
/// somebody else's or from a newer version gives a `StorageError` and is left as it was.
Database OpenDatabase(const std::filesystem::path& file);

}  // namespace Server
