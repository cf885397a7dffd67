#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// How a file that the device keeps was found when it was first read.
struct StoredFile {
    enum class State { Whole, Missing, Empty, Damaged };

    /// The file's own name, without its folder.
    std::string name;
    State state = State::Whole;
    /// Where an empty or damaged file was moved, so that it is never read again.
    std::filesystem::path setAsideAs;

    /// Missing, or empty and set aside, or whole as far as can be told without reading it.
    static StoredFile Examine(const std::filesystem::path& file);
    /// Sets a file that could not be read aside.
    static StoredFile Damaged(const std::filesystem::path& file);

    bool IsLost() const { return state != State::Whole; }
    /// "settings.db was damaged and is set aside as ...", or nothing when it is whole.
    std::string Describe() const;
};

/// Renames a closed file, and any journal that a database left beside it, to a name that nothing
/// has yet: the file's own followed by ".damaged-" and a number. Returns the new name.
std::filesystem::path SetAside(const std::filesystem::path& file);
