/*
 * Passes messages on to the engine's log, or drops them, by a constant fixed at build time; the
 * level argument is ignored.
 */
#include "foundation/game_debug.h"

#include "engine/core/log.h"

namespace {

#ifdef TUMBO_GAME_DEBUG
constexpr bool kIsEnabled = true;
#else
constexpr bool kIsEnabled = false;
#endif

}  // namespace

void GameDebug::Log(std::string_view message, int) {
    // The call is compiled in both builds, even where it never runs.
    if (kIsEnabled) {
        ::Log::Info(message);
    }
}

void GameDebug::LogWarning(std::string_view message, int) {
    if (kIsEnabled) {
        ::Log::Warning(message);
    }
}

void GameDebug::LogError(std::string_view message, int) {
    if (kIsEnabled) {
        ::Log::Error(message);
    }
}
