/*
 * Sends the game's events to the analytics module and writes most of them to the log. Events
 * arrive from direct calls or through the receivers registered with `GameReports`, and take one of
 * two ways: `TrackRecord` uses the endpoint it is given, while the name-and-data form of
 * `TrackTumboEvent` uses the switchable `m_endPoint`. Both end in `TryTrackEvent`. The tracker
 * itself is a single shared object, found or made on first use.
 */
#include "analytics/game/my_game_analytics_tracker.h"

#include <fmt/core.h>

#include "analytics/module/analytics_module.h"
#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/launch_session.h"
#include "foundation/reports/game_reports.h"

using Corvex::Analytics::AnalyticsEvents;
using Corvex::Analytics::AnalyticsModule;

namespace {

// What the folders below analytics report is tracked as the tracker's own events are.
[[maybe_unused]] const bool reportsReceived = GameReports::Receive(
    [](const std::string& eventName, const Properties& data) {
        // The tracker is looked up when a report comes in, not when the receivers are registered,
        // because registration runs during static initialisation, too early to load resources.
        // With no endpoint passed, records go to `AMPLITUDE`.
        MyGameAnalyticsTrackerResource::myGameAnalyticsTracker()->TrackRecord(eventName, data);
    },
    [](const std::string& eventName, const Properties& data) {
        MyGameAnalyticsTrackerResource::myGameAnalyticsTracker()->TrackTumboEvent(eventName, data);
    });

/// [-][d.]hh:mm:ss[.fffffff]
std::string DurationText(TimeSpan span) {
    using namespace std::chrono;
    // Works on the absolute value, because flooring a negative span would round it away from zero
    // to a day too many. The sign is put in front afterwards. With millisecond ticks, minus 1 day
    // 2 h 3 min 4 s 50 ms gives 1 whole day and a rest of 02:03:04.050, and so
    // "-1.02:03:04.0500000".
    const auto wholeDays = floor<days>(abs(span));
    const hh_mm_ss time(abs(span) - wholeDays);

    std::string text = span < TimeSpan::zero() ? "-" : "";
    if (wholeDays.count() > 0) {
        text += fmt::format("{}.", wholeDays.count());
    }
    text += fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                        time.seconds().count());
    // Whole seconds get no fraction at all. Otherwise three digits of milliseconds and four zeros
    // make up the seven digits of the format.
    if (time.subseconds().count() > 0) {
        text += fmt::format(".{:03}0000", time.subseconds().count());
    }
    return text;
}

// Goes round in a circle: `AMPLITUDE`, `ADJUST`, `FIREBASE` and back. A value not named here also
// leads to `AMPLITUDE`, so the circle can be entered from anywhere.
ETrackingEndpoint EndpointAfter(ETrackingEndpoint endpoint) {
    switch (endpoint) {
        case ETrackingEndpoint::AMPLITUDE:
            return ETrackingEndpoint::ADJUST;
        case ETrackingEndpoint::ADJUST:
            return ETrackingEndpoint::FIREBASE;
        default:
            return ETrackingEndpoint::AMPLITUDE;
    }
}

}  // namespace

REGISTER(MyGameAnalyticsTracker)

Ref<MyGameAnalyticsTracker> MyGameAnalyticsTrackerResource::myGameAnalyticsTracker() {
    static Ref<MyGameAnalyticsTracker> tracker;
    // The load is tried only while the reference is empty. Once the fallback below has been
    // created it is kept, so the resource is not looked for again and the warning is not repeated.
    if (!tracker) {
        tracker = Resources::Load<MyGameAnalyticsTracker>("MyGameAnalyticsTracker");
    }
    if (!tracker) {
        Log::Warning("Resources could not load: MyGameAnalyticsTracker");
        tracker = Content::Create<MyGameAnalyticsTracker>();
    }
    return tracker;
}

void MyGameAnalyticsTracker::TrackRecord(const std::string& eventName, const Properties& data,
                                         ETrackingEndpoint endpoint) {
    Log::Info("TrackTumboEvent: " + eventName + " \n { \n " + AnalyticsModule::LogDictionary(data) +
              " }");
    TryTrackEvent(eventName, data, endpoint);
}

void MyGameAnalyticsTracker::TrackTumboEvent(const std::string& eventName, const Properties& data) {
    Log::Info("TrackTumboEvent: " + eventName);
    // `SwitchEndPoint` therefore redirects these events and the shortcuts built on them, but not
    // those sent through `TrackRecord`.
    TryTrackEvent(eventName, data, m_endPoint);
}

void MyGameAnalyticsTracker::Track_CHARACTER_NEW_UNLOCKED(const std::string& character) {
    TrackTumboEvent("CHARACTER_NEW_UNLOCKED", {{"character", character}});
}

void MyGameAnalyticsTracker::Track_CURRENCY_SOFT_GAINED(const CurrencySoftGainedEvent& event) {
    TrackTumboEvent("CURRENCY_SOFT_GAINED", EventData(event));
}

void MyGameAnalyticsTracker::Track_CURRENCY_SOFT_SPENT(int value, const std::string& type,
                                                       bool isFree, const std::string& reason) {
    TrackTumboEvent("CURRENCY_SOFT_SPENT",
                    {{"value", value}, {"type", type}, {"isFree", isFree}, {"reason", reason}});
}

void MyGameAnalyticsTracker::Track_TROPHYROAD_SCREEN_SHOWN(bool reward_available) {
    TrackTumboEvent("TROPHYROAD_SCREEN_SHOWN", {{"reward_available", reward_available}});
}

void MyGameAnalyticsTracker::Track_BATTLEPASS_SCREEN_SHOWN(bool reward_available) {
    TrackTumboEvent("BATTLEPASS_SCREEN_SHOWN", {{"reward_available", reward_available}});
}

void MyGameAnalyticsTracker::Track_GAME_LEVEL_COMPLETED(const GameLevelCompletedEvent& level) {
    Properties data;
    // Filters the record's data instead of listing its fields, so a field added to the event is
    // reported without a change here. The result goes out by name, and so to `m_endPoint` rather
    // than to a record's default endpoint.
    for (const auto& [key, value] : EventData(level)) {
        if (key != "character") {
            data.Add(key, value);
        }
    }
    TrackTumboEvent(GameLevelCompletedEvent::eventName, data);
}

void MyGameAnalyticsTracker::Initialize() {
    TryTrackEvent("Initializing Tumbo Fray tracker!", {}, ETrackingEndpoint::AMPLITUDE);
}

void MyGameAnalyticsTracker::PopulateExtraEventData(const std::string& eventName,
                                                    Properties& data) {
    // Adds to this one event only, in place. A gap of 90 minutes is sent as the text "01:30:00".
    if (eventName == AnalyticsEvents::LAUNCH_SESSION_STARTED) {
        data.Add("time_since_last", DurationText(LaunchSession::GetTimeSinceLastStarted()));
    }
}

void MyGameAnalyticsTracker::OnApplicationPause(bool paused) {
    // The flag is part of the event's name, so pausing and resuming are counted as two different
    // events with no properties.
    TryTrackEvent(Format("On Application Pause Game event :: paused? {0}", paused), {}, m_endPoint);
}

std::string MyGameAnalyticsTracker::SwitchEndPoint() {
    m_endPoint = EndpointAfter(m_endPoint);
    return std::string(EnumName(m_endPoint));
}

void MyGameAnalyticsTracker::SwitchBlockEvents() {
    // An active token means that events are blocked, so the message is chosen after the flip and
    // tells the new state.
    interruptionToken.isActive = !interruptionToken.isActive;
    Log::Info(interruptionToken.isActive ? "Blocking events!" : "Unblocking events!");
}

void MyGameAnalyticsTracker::TestEvent() {
    TrackTumboEvent(ChestNewOpenedEvent{{.isFree = false, .reason = "B", .chest_type = "A"}});
}
