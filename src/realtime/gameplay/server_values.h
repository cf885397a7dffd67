#pragma once

#include <cmath>
#include <stdexcept>

#include "arena/match/wire_limits.h"
#include "realtime/match/network_util.h"
#include "realtime/net/network_manager.h"
#include "realtime/net/realtime.pb.h"

/// The values of a server's message as the match may use them: each is checked or held to what
/// the game can hold before it reaches anything.
namespace ServerValues {

/// Throws for bytes that are not a `Message`.
template <class Message>
Message Parsed(const TFYServer::WrapMessage& envelope) {
    return NetworkManager::parseData<Message>(envelope.data());
}

/// A place on the ground; one that is not finite throws.
inline Vec3 Ground(const Proto::NVector2& vector, float height = 0) {
    const Vec3 at = NetworkUtil::V3(vector);
    if (!std::isfinite(at.x) || !std::isfinite(at.z)) {
        throw std::invalid_argument("a position that is not finite");
    }
    return {at.x, height, at.z};
}

/// None where it is not finite.
inline Vec3 Direction(const Proto::NVector2& vector) {
    const Vec3 direction = NetworkUtil::V3(vector);
    return std::isfinite(direction.x) && std::isfinite(direction.z) ? direction : Vec3(0);
}

inline float Finite(float value) {
    return std::isfinite(value) ? value : 0;
}

/// How long something that the server starts may take.
inline float DurationOf(float value) {
    return WireLimits::Bounded(value, 0, WireLimits::SECONDS);
}

/// A hit or a heal.
inline float Amount(float value) {
    return WireLimits::Bounded(value, 0, WireLimits::AMOUNT);
}

/// Beyond the range of int the conversion is undefined, so a wild value counts as nothing.
inline int Truncated(float value) {
    return std::isfinite(value) && std::fabs(value) < 1e9F ? static_cast<int>(value) : 0;
}

}  // namespace ServerValues
