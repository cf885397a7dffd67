#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/bundle.h"
#include "services/telemetry/file_telemetry.h"

/// The events that have reached a service's file in this folder, oldest first. Each has "event",
/// "data" and, for Amplitude, "user".
inline std::vector<Bundle> SentEvents(const std::filesystem::path& folder,
                                      const std::string& service = "amplitude") {
    std::vector<Bundle> events;
    std::ifstream file(folder / FileTelemetry::FILE_NAME);
    for (std::string line; std::getline(file, line);) {
        const Bundle record = Bundle::Parse(line).value();
        if (record.Has("event") && record["service"].AsString() == service) {
            events.push_back(record);
        }
    }
    return events;
}

inline std::vector<std::string> EventNames(const std::vector<Bundle>& events) {
    std::vector<std::string> names;
    names.reserve(events.size());
    for (const Bundle& event : events) {
        names.push_back(event["event"].AsString());
    }
    return names;
}
