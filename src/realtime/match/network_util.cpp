/*
 * Converts the server's ground vectors to engine vectors and reads the device's clock.
 */
#include "realtime/match/network_util.h"

#include "engine/core/clock.h"
#include "realtime/net/realtime.pb.h"

Vec3 NetworkUtil::V3(const Proto::NVector2& vector) {
    return {vector.x(), 0, vector.y()};
}

Vec2 NetworkUtil::V2(const Proto::NVector2& vector) {
    return {vector.x(), vector.y()};
}

std::int64_t TTimer::GetUTCTime() {
    // count() drops the unit, so the result is in whatever unit UtcNow's time point ticks.
    return Clock::UtcNow().time_since_epoch().count();
}
