#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

/// The forms in which moments are stored and sent. None depends on the device's language.
namespace DateText {
/// "Sun, 20 Dec 2026 18:30:05 GMT" (RFC 1123)
std::string Http(DateTime moment);
/// "2026-12-20T18:30:05.250Z" (ISO 8601)
std::string Iso(DateTime moment);
/// "2026-12-20"
std::string Day(DateTime moment);

/// Reads any of the forms above; in the second, the fraction may be left out and the "Z" may be an
/// offset such as "+02:00". A text without a zone is taken to be `assumedOffset` ahead of UTC.
std::optional<DateTime> Parse(std::string_view text, TimeSpan assumedOffset = {});
}  // namespace DateText
