#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Proto {
class NVector2;
}

/// The server's vectors lie on the ground: their X is world x and their Y is world z.
namespace NetworkUtil {
Vec3 V3(const Proto::NVector2& vector);
Vec2 V2(const Proto::NVector2& vector);
}  // namespace NetworkUtil

namespace TTimer {
/// The device's clock in milliseconds since 1970 UTC, the form of the server's time stamps.
std::int64_t GetUTCTime();
}  // namespace TTimer
