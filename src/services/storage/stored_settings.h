#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "services/storage/stored_file.h"

/// Small values that the device keeps between runs: ints, floats and texts by key.
///
/// A key holds one value; read as another type it gives the fallback. Every write is stored at
/// once, so there is nothing to flush. Until `Open`, the values live in memory only.
class StoredSettings {
public:
    static constexpr const char* kFileName = "settings.db";

    /// Replaces the values with those kept in the folder. A damaged or empty file is set aside
    /// under another name and the settings start afresh; `TakeFound` tells. Throws a `StorageError`
    /// if the folder cannot be written.
    static void Open(const std::filesystem::path& dataFolder);
    /// How the last `Open` found the file, once: it is whole from then on.
    static StoredFile TakeFound();
    /// Lets go of the file and forgets the values.
    static void Close();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
};
