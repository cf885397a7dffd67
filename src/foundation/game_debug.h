#pragma once

#include <string_view>

/// Chatty tracing that is discarded unless the build defines TUMBO_GAME_DEBUG.
namespace GameDebug {
inline constexpr int LOG_LEVEL = 1;
inline constexpr int WARNING_LEVEL = 1;
inline constexpr int ERROR_LEVEL = 1;

void Log(std::string_view message, int level = LOG_LEVEL);
void LogWarning(std::string_view message, int level = WARNING_LEVEL);
void LogError(std::string_view message, int level = ERROR_LEVEL);
}  // namespace GameDebug
