#pragma once

#include <cstdint>
#include <filesystem>

#include "services/telemetry/telemetry.h"

/// Telemetry that never leaves the machine: every service appends what it is told, as one JSON
/// object a line, to a file in `folder`. Keys and tokens are not written.
struct FileTelemetry {
    static constexpr const char* FILE_NAME = "telemetry.jsonl";
    /// A full file takes this name, replacing the one before it.
    static constexpr const char* PREVIOUS_FILE_NAME = "telemetry.previous.jsonl";
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

    static Telemetry Open(const std::filesystem::path& folder);
};
