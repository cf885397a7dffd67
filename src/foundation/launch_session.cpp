/*
 * Measures the time between launches from a stored UTC text. Each call replaces that text, so a
 * second call in the same launch measures from the first.
 */
#include "foundation/launch_session.h"

#include "engine/core/dates.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "services/storage/stored_settings.h"

namespace {

constexpr const char* kLastLoginKey = "LAST_LOGIN";

}  // namespace

TimeSpan LaunchSession::GetTimeSinceLastStarted() {
    // Must be read before the new time is written, or the gap would be lost.
    const std::string stored = GetLastLoginStr();
    // Also over a text that cannot be read, which would otherwise spoil every later launch.
    SetLastLoginStr();
    const std::optional<DateTime> lastLaunch = Dates::Parse(stored);
    if (!lastLaunch) {
        Log::Warning(Format("The last launch time, '{0}', cannot be read", stored));
        return TimeSpan::zero();
    }
    return Clock::UtcNow() - *lastLaunch;
}

std::string LaunchSession::GetLastLoginStr() {
    // With nothing stored, the present time stands in, so a first launch measures about zero.
    return StoredSettings::GetString(kLastLoginKey, Dates::ToIso(Clock::UtcNow()));
}

void LaunchSession::SetLastLoginStr() {
    StoredSettings::SetString(kLastLoginKey, Dates::ToIso(Clock::UtcNow()));
}
