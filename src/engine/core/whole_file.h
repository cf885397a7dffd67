#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

/// A file's bytes from one read, without a stream's set-up, which costs more than the read for
/// the small files that content and the cache folder hold; nothing when it cannot be read whole.
/// `modified`, when given, is set to when the file was last written, in seconds since 1970.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         std::time_t* modified = nullptr);
