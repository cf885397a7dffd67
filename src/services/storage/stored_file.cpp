/*
 * Tells from a file's size alone whether it is there and has contents, and moves an empty or
 * damaged one out of the way. Both paths that lose a file go through `SetAside`, whose new name is
 * kept for `Describe` to report.
 */
#include "services/storage/stored_file.h"

#include <fmt/core.h>

#include "services/storage/database.h"

StoredFile StoredFile::Examine(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return {.name = file.filename(), .state = State::Missing};
    }
    // Nothing that the game writes is ever empty: whatever was in it is gone.
    if (size == 0) {
        return {.name = file.filename(), .state = State::Empty, .setAsideAs = SetAside(file)};
    }
    return {.name = file.filename()};
}

StoredFile StoredFile::Damaged(const std::filesystem::path& file) {
    return {.name = file.filename(), .state = State::Damaged, .setAsideAs = SetAside(file)};
}

std::string StoredFile::Describe() const {
    switch (state) {
        case State::Whole:
            return {};
        case State::Missing:
            return name + " was missing";
        case State::Empty:
            return fmt::format("{} was empty and is set aside as {}", name, setAsideAs.string());
        case State::Damaged:
            return fmt::format("{} was damaged and is set aside as {}", name, setAsideAs.string());
    }
    // Reached only by a value outside the enum.
    return {};
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
    std::string newName;
    int number = 0;
    // Counts from 1 until a name is free: with ".damaged-1" taken, the file becomes ".damaged-2".
    do {
        newName = fmt::format("{}.damaged-{}", file.string(), ++number);
    } while (std::filesystem::exists(newName));

    // The journals take the same new stem, since SQLite finds them by the database's name; one
    // left behind would be matched with the next file made there.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code error;
        std::filesystem::rename(file.string() + suffix, newName + suffix, error);
        // Most databases lack some of these companions, so an absent one is passed over.
        if (error && error != std::errc::no_such_file_or_directory) {
            throw StorageError(
                fmt::format("cannot set {} aside: {}", file.string(), error.message()));
        }
    }
    return newName;
}
