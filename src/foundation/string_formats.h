#pragma once

/// Countdown texts, as formats for `Format`.
namespace StringFormats {

namespace SpecialEvents {
inline constexpr const char* TO_UNLOCK = "{0}D {1}H {2}M to Unlock";
inline constexpr const char* TO_END = "Event Ends in {0}D {1}H {2}M";
}  // namespace SpecialEvents

namespace MapRotation {
inline constexpr const char* TO_NEXT = "New Map in: {0:00}h{1:00}m{2:00}s";
}  // namespace MapRotation

}  // namespace StringFormats
