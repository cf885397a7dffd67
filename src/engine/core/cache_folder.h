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

std::optional<std::string> Read(const std::filesystem::path& file);
/// Written beside its place and then moved there, so that a reader never sees half of it.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// 64-bit FNV-1a: names a file and checks what it holds, and needs to be neither secret nor
/// strong.
std::uint64_t Hash(std::string_view bytes, std::uint64_t hash = 14695981039346656037ULL);

}  // namespace CacheFolder
