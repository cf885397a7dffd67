#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where the game keeps what it can make again but would rather not: baked navigation meshes,
/// parsed content. Everything in it may vanish or be damaged at any time, so whatever is read
/// from it is checked first, and a file that cannot be written is simply not kept.
namespace CacheFolder {

/// `$XDG_CACHE_HOME/tumbo-fray/<part>`, or `~/.cache/tumbo-fray/<part>`, unless `SetRoot` chose
/// another place for the whole cache; empty when there is none.
std::filesystem::path Of(std::string_view part);
/// Replaces `$XDG_CACHE_HOME/tumbo-fray`; an empty path keeps nothing.
void SetRoot(std::filesystem::path root);

/// A file read back is marked as used, at most once a day, so that pruning keeps what is in use.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Written beside its place and then moved there, so that a reader never sees half of it. The
/// first write of a process into a folder of the cache also prunes that folder (see `Prune`).
void Write(const std::filesystem::path& file, std::string_view bytes);

/// A folder of the cache holds at most this many bytes: far more than one build's navigation
/// meshes or parsed content, so that several builds' entries fit side by side.
inline constexpr std::uintmax_t kMostBytesInAFolder = 16 << 20;
/// Removes what a writer that died left half-written, and, once the folder holds more than
/// `mostBytes`, the files used longest ago until it holds three quarters of that.
void Prune(const std::filesystem::path& folder, std::uintmax_t mostBytes = kMostBytesInAFolder);

/// 64-bit FNV-1a: names a file and checks what it holds, and needs to be neither secret nor
/// strong.
std::uint64_t Hash(std::string_view bytes, std::uint64_t hash = 14695981039346656037ULL);

}  // namespace CacheFolder
