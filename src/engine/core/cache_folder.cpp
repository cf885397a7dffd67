/*
 * Keeps re-creatable files under one root folder, which is settled once and then shared by all
 * callers. Read refreshes a file's modification time, and Prune uses that time as the order of
 * last use, so the two depend on each other. Write goes through a temporary file whose suffix
 * Prune recognizes, and calls Prune itself. File system errors on these paths mostly end in a
 * missing entry, not in a report to the caller.
 */
#include "engine/core/cache_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <vector>

#include "engine/core/whole_file.h"

namespace CacheFolder {
namespace {

// Unset means not yet looked up; set but empty means there is no cache. SetRoot before the first
// Of keeps the environment from being read at all.
std::optional<std::filesystem::path> chosenRoot;
std::set<std::filesystem::path> prunedFolders;

constexpr std::string_view kPartSuffix = ".part";
/// How stale a use may be marked, so that a hit seldom costs a write.
constexpr std::time_t kUseMarkedWithin = 24 * 60 * 60;
/// A half-written file this old has no writer left.
constexpr auto kAbandonedAfter = std::chrono::minutes(10);

std::filesystem::path DefaultRoot() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache != 0) {
        return std::filesystem::path(cache) / "tumbo-fray";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0) {
        return std::filesystem::path(home) / ".cache/tumbo-fray";
    }
    return {};
}

}  // namespace

std::filesystem::path Of(std::string_view part) {
    if (!chosenRoot) {
        chosenRoot = DefaultRoot();
    }
    // Joining an empty root with `part` would give a path relative to the working directory, so
    // the empty root is passed on by itself.
    return chosenRoot->empty() ? std::filesystem::path() : *chosenRoot / part;
}

void SetRoot(std::filesystem::path root) {
    chosenRoot = std::move(root);
}

std::optional<std::string> Read(const std::filesystem::path& file) {
    std::time_t modified = 0;
    std::optional<std::string> bytes = ReadWholeFile(file, &modified);
    if (bytes && modified < std::time(nullptr) - kUseMarkedWithin) {
        // A null time pointer sets the file's times to now.
        utimensat(AT_FDCWD, file.c_str(), nullptr, 0);
    }
    return bytes;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // The process id keeps two processes that write the same entry from sharing one temporary
    // file.
    const std::filesystem::path part = fmt::format("{}.{}{}", file.string(), getpid(), kPartSuffix);
    {
        // The inner block closes the stream before the rename below. A failed open or write also
        // shows up in the flush.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::ssize(bytes));
        if (!out.flush()) {
            std::filesystem::remove(part, error);
            return;
        }
    }
    // Both names are in the same folder, so the move replaces an older entry in one step.
    std::filesystem::rename(part, file, error);
    if (error) {
        std::filesystem::remove(part, error);
    }
    // insert reports true only the first time this process meets the folder.
    if (prunedFolders.insert(file.parent_path()).second) {
        Prune(file.parent_path());
    }
}

void Prune(const std::filesystem::path& folder, std::uintmax_t mostBytes) {
    struct Kept {
        std::filesystem::file_time_type used;
        std::uintmax_t bytes;
        std::filesystem::path path;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    const auto abandoned = std::filesystem::file_time_type::clock::now() - kAbandonedAfter;
    std::error_code error;
    // A folder that cannot be opened gives an empty loop, and the function then returns with
    // nothing removed.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code unreadable;
        std::error_code unsized;
        const std::filesystem::file_time_type used = entry.last_write_time(unreadable);
        const std::uintmax_t bytes = entry.file_size(unsized);
        if (unreadable || unsized || !entry.is_regular_file(unsized)) {
            continue;
        }
        if (entry.path().string().ends_with(kPartSuffix)) {
            // A younger temporary file may still be in the middle of a Write, so it is left alone
            // and not counted.
            if (used < abandoned) {
                std::filesystem::remove(entry.path(), unreadable);
            }
            continue;
        }
        kept.push_back({used, bytes, entry.path()});
        total += bytes;
    }
    if (total <= mostBytes) {
        return;
    }
    std::ranges::sort(kept, {}, &Kept::used);
    for (const Kept& file : kept) {
        // Stopping below the limit leaves room for new entries: with 16 MiB allowed, removal goes
        // on until 12 MiB or less remain. Dividing first keeps a very large limit from
        // overflowing.
        if (total <= mostBytes / 4 * 3) {
            break;
        }
        if (std::filesystem::remove(file.path, error)) {
            total -= file.bytes;
        }
    }
}

std::uint64_t Hash(std::string_view bytes, std::uint64_t hash) {
    for (const char byte : bytes) {
        // Without the cast a negative char would be sign-extended and flip the upper bits as well.
        // Passing an earlier result as `hash` continues it, so "a" and then "b" gives the hash of
        // "ab".
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }
    return hash;
}

}  // namespace CacheFolder
