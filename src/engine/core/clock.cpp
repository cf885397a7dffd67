/*
 * Answers every time query from one replaceable source, which is the system clock until Use swaps
 * it; local time is that source's UTC plus its offset.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace Clock {
namespace {

// Built on first call, so it is ready even for a caller that runs during static initialization.
Source& Current() {
    static Source source = System();
    return source;
}

DateTime SystemNow() {
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

TimeSpan SystemOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

DateTime UtcNow() {
    return Current().utcNow();
}
DateTime LocalNow() {
    return UtcNow() + Current().localOffset();
}
Source System() {
    return {SystemNow, SystemOffset};
}
void Use(Source source) {
    Current() = std::move(source);
}

}  // namespace Clock
