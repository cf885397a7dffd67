#pragma once

namespace Corvex::Analytics {

/// The service that an event is meant for. The numbers are stored with queued events.
enum class ETrackingEndpoint { AMPLITUDE = 0, FIREBASE = 2, ADJUST = 3 };

/// Stands for null wherever values are held as text.
inline constexpr const char* STRING_NULL_VALUE = "__ANALYTICS_MODULE_NULL_VALUE";

}  // namespace Corvex::Analytics
