#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/records/feature_module.h"
#include "foundation/values/scriptable_value.h"

struct UserEventsValue {
    static constexpr const char* KEY = "EVENTS";

    /// The keys of the events that the player has opened.
    std::vector<std::string> seen;
    FIELDS(seen)
};

namespace EventsScene {

struct EventsSettingsEntry {
    std::string key;
    /// What the information box says about the event.
    std::string info;
    FIELDS(key, info)
};

struct EventsSettingsValue {
    std::vector<EventsSettingsEntry> entries;
    FIELDS(entries)
};

class EventsSettings : public ScriptableValue<EventsSettingsValue> {};

/// The list of timed events, and which of them deserve a badge.
class EventsModule : public FeatureModule<EventsModule, UserEventsValue> {
public:
    static const std::vector<EventsSettingsEntry>& Entries();
    /// How many rewards wait in the event.
    static int GetCollectableCount(std::string_view key);

    bool IsSeenEvent(std::string_view key) const;
    bool IsSeenAllEvents() const;
    /// About the event opened last; "<NIL>" before the first.
    std::string CurrentInfo() const;
    /// Opens an event, and stores that it has been seen.
    void Change(const std::string& key);

private:
    std::optional<EventsSettingsEntry> selectedEntry;
};

}  // namespace EventsScene
