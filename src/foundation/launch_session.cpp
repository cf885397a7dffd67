#include "foundation/launch_session.h"

#include <ctime>
#include <iomanip>
#include <optional>
#include <sstream>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "services/storage/stored_settings.h"

namespace {

constexpr const char* kLastLoginKey = "LAST_LOGIN";
constexpr const char* kTimeFormat = "%Y-%m-%d %H:%M:%S";

/// The stored text has no fractions of a second.
std::chrono::seconds NowSinceEpoch() {
    return std::chrono::floor<std::chrono::seconds>(Clock::UtcNow().time_since_epoch());
}

std::string NowAsText() {
    const std::time_t now = NowSinceEpoch().count();
    std::tm fields{};
    std::ostringstream text;
    text << std::put_time(gmtime_r(&now, &fields), kTimeFormat);
    return text.str();
}

std::optional<std::chrono::seconds> ParseSinceEpoch(const std::string& text) {
    std::tm fields{};
    const char* end = strptime(text.c_str(), kTimeFormat, &fields);
    if (end == nullptr || *end != '\0') {
        return std::nullopt;
    }
    return std::chrono::seconds(timegm(&fields));
}

}  // namespace

TimeSpan LaunchSession::GetTimeSinceLastStarted() {
    const std::string stored = GetLastLoginStr();
    // Also over a text that cannot be read, which would otherwise spoil every later launch.
    SetLastLoginStr();
    const auto lastLaunch = ParseSinceEpoch(stored);
    if (!lastLaunch) {
        Log::Warning(Format("The last launch time, '{0}', cannot be read", stored));
        return TimeSpan::zero();
    }
    return NowSinceEpoch() - *lastLaunch;
}

std::string LaunchSession::GetLastLoginStr() {
    return StoredSettings::GetString(kLastLoginKey, NowAsText());
}

void LaunchSession::SetLastLoginStr() {
    StoredSettings::SetString(kLastLoginKey, NowAsText());
}
