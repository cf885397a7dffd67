/*
 * Turns what trackers raise into calls on one shared hook, onEventTracked, which every event
 * passes through. Progression events are first turned into a name and then take the same path with
 * the Adjust endpoint. A failure in the hook reaches whoever called TrackEvent, while
 * TryTrackEvent logs it and carries on.
 */
#include "analytics/module/scriptable_tracker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Corvex::Analytics {

namespace {

using NamedEvent = std::pair<EProgressionEvent, std::string_view>;
constexpr std::array<NamedEvent, 3> PROGRESSION_EVENTS = {{
    {EProgressionEvent::D3PROGRESSION_TOP_5, "D3PROGRESSION_TOP_5"},
    {EProgressionEvent::D3PROGRESSION_TOP_20, "D3PROGRESSION_TOP_20"},
    {EProgressionEvent::D3PROGRESSION_TOP_50, "D3PROGRESSION_TOP_50"},
}};

// The whole text has to be a number that fits an int. "-7" passes; "3005x" stops early at the x,
// and empty or overflowing text sets an error.
bool IsInteger(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

REGISTER(NoUserDataScriptableTracker)

std::string ProgressionEventName(EProgressionEvent event) {
    // A value outside the table is named by its number, so 3010 becomes "3010".
    const auto found = std::ranges::find(PROGRESSION_EVENTS, event, &NamedEvent::first);
    return found == PROGRESSION_EVENTS.end() ? std::to_string(static_cast<int>(event))
                                             : std::string(found->second);
}

// Accepts plain integers too, because ProgressionEventName falls back to them.
bool IsProgressionEventName(const std::string& name) {
    return std::ranges::count(PROGRESSION_EVENTS, name, &NamedEvent::second) > 0 || IsInteger(name);
}

void AScriptableTracker::TrackEvent(const std::string& eventName, const Properties& eventData,
                                    ETrackingEndpoint endPoint) {
    if (!onEventTracked) {
        throw std::logic_error("The analytics module has not been started");
    }
    onEventTracked(eventName, eventData, endPoint);
}

void AScriptableTracker::TrackProgressionEvent(EProgressionEvent event,
                                               const Properties& callbackParameters) {
    TrackEvent(ProgressionEventName(event), callbackParameters, ETrackingEndpoint::ADJUST);
}

void AScriptableTracker::TryTrackEvent(const std::string& eventName, const Properties& eventData,
                                       ETrackingEndpoint endPoint) {
    // Covers both the missing hook and whatever standard exception the hook itself throws.
    try {
        TrackEvent(eventName, eventData, endPoint);
    } catch (const std::exception& error) {
        Log::Info(Format("The event {0} was not reported: {1}", eventName, error.what()));
    }
}

}  // namespace Corvex::Analytics
