#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

/// The game's log: everything goes to a file of bounded size, warnings and errors also to the
/// terminal. Safe from any thread. Build messages with `Format`.
namespace Log {
enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Starts writing to `file` as well. Throws when it cannot be opened.
void OpenFile(const std::filesystem::path& file);
void SetTerminalLevel(Level lowest);
/// Lets a test see every line; an empty function ends that.
void Observe(std::function<void(Level, std::string_view)> observer);
}  // namespace Log
