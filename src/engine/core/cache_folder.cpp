#include "engine/core/cache_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace CacheFolder {
namespace {

std::optional<std::filesystem::path> chosenRoot;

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
    return chosenRoot->empty() ? std::filesystem::path() : *chosenRoot / part;
}

void SetRoot(std::filesystem::path root) {
    chosenRoot = std::move(root);
}

std::optional<std::string> Read(const std::filesystem::path& file) {
    // One read of the whole file: a map's first load reads a couple of hundred of these.
    const int handle = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) {
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat status {};
    if (fstat(handle, &status) == 0 && status.st_size >= 0) {
        std::string read(static_cast<std::size_t>(status.st_size), '\0');
        if (::read(handle, read.data(), read.size()) == static_cast<ssize_t>(read.size())) {
            bytes = std::move(read);
        }
    }
    close(handle);
    return bytes;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path part = fmt::format("{}.{}.part", file.string(), getpid());
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::ssize(bytes));
        if (!out.flush()) {
            std::filesystem::remove(part, error);
            return;
        }
    }
    std::filesystem::rename(part, file, error);
    if (error) {
        std::filesystem::remove(part, error);
    }
}

std::uint64_t Hash(std::string_view bytes, std::uint64_t hash) {
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }
    return hash;
}

}  // namespace CacheFolder
