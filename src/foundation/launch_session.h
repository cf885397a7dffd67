#pragma once

#include <string>

#include "engine/core/clock.h"

/// When the game was last launched, as kept in the stored settings.
namespace LaunchSession {
/// The time since the previous call, in this run or an earlier one; zero the first time.
TimeSpan GetTimeSinceLastStarted();
/// The stored moment in ISO form; the present one if there is none.
std::string GetLastLoginStr();
/// Stores the present moment.
void SetLastLoginStr();
}  // namespace LaunchSession
