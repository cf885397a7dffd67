#include "engine/core/cache_folder.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/whole_file.h"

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
    return ReadWholeFile(file);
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
