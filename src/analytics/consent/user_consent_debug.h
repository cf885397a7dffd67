#pragma once

#include <string>

#include "engine/core/log.h"

/// The module's log lines, under one header.
namespace Corvex::UserConsent::UserConsentDebug {

inline constexpr const char* HEADER = "<color=#DB8C83>[User Consent] </color>";

inline void Log(const std::string& message) {
    ::Log::Info(HEADER + message);
}

inline void LogError(const std::string& message) {
    ::Log::Error(HEADER + message);
}

}  // namespace Corvex::UserConsent::UserConsentDebug
