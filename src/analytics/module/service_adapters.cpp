/*
 * Passes events and settings on to the Amplitude, Firebase and Facebook libraries, which are
 * looked up through Telemetry::Current() at each use. Amplitude gets user properties with each
 * event. Firebase answers its dependency check through a callback, so its events are held until
 * then, and their parameters are reshaped on the way in.
 */
#include "analytics/module/service_adapters.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analytics/module/analytics_module_settings.h"
#include "analytics/module/tracking_endpoint.h"
#include "engine/core/event.h"
#include "engine/core/log.h"

namespace Corvex::Analytics {

namespace {

/// Numbers that the queue turned into text become numbers again here.
PropertyValue NumberOrText(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The text must be used up to its end, so "12ab" stays text. from_chars also reads "inf" and
    // "nan", which the finite check keeps as text.
    const bool isNumber = error == std::errc() && stop == end && std::isfinite(number);
    return isNumber ? PropertyValue(number) : text;
}

// Each value goes through text first, with null as STRING_NULL_VALUE, so a number and its text
// form come out alike: 5 and "5" both end as the number 5.
Properties FirebaseParameters(const Properties& eventData) {
    Properties parameters;
    // The pair is copied, so replacing spaces changes this key and not the caller's. "level name"
    // becomes "level_name".
    for (auto [key, value] : eventData) {
        std::ranges::replace(key, ' ', '_');
        parameters.Add(key, NumberOrText(PropertyText(value, STRING_NULL_VALUE)));
    }
    return parameters;
}

}  // namespace

AmplitudeAdapterEnabled::AmplitudeAdapterEnabled(Ref<AnalyticsModuleSettings> settings,
                                                 std::string customUserId)
    : m_settings(settings), m_customUserId(std::move(customUserId)) {}

void AmplitudeAdapterEnabled::Initialize() {
    AmplitudeLibrary& library = *Telemetry::Current().amplitude;
    library.SetLogging(m_settings->enableAmplitudeLogs);
    library.Init(m_settings->amplitudeApiKey);
    // An empty id means that none was given, and the library is left to its own.
    if (!m_customUserId.empty()) {
        library.SetUserId(m_customUserId);
    }
    // The settings say what may be tracked and the library asks what to disable, hence each
    // negation: trackCity false gives disableCity true.
    library.SetTrackingOptions({
        {"disableCity", !m_settings->trackCity},
        {"disableIPAddress", !m_settings->trackIPAddress},
        {"disableIDFV", !m_settings->trackIDFV},
        {"disableIDFA", !m_settings->trackIDFA},
        {"disableCountry", !m_settings->trackCountry},
        {"disableCarrier", !m_settings->trackCarrier},
        {"disableADID", !m_settings->trackAdvertisingId},
    });
}

void AmplitudeAdapterEnabled::TrackEvent(const std::string& eventName, const Properties& eventData,
                                         const Properties& userData) {
    AmplitudeLibrary& library = *Telemetry::Current().amplitude;
    // User properties stay in the library between events. Without the clearing, one that is absent
    // from this userData would still be attached from an earlier event.
    library.ClearUserProperties();
    library.SetUserProperties(userData);
    library.LogEvent(eventName, eventData);
}

void AmplitudeAdapterEnabled::UploadEvents() {
    Telemetry::Current().amplitude->UploadEvents();
}

void FirebaseAdapterEnabled::Initialize() {
    using Status = FirebaseLibrary::DependencyStatus;
    const auto onChecked = [this](const Status& status) {
        m_hasDependenciesOk = status.isAvailable;
        // Emptied before the result is looked at, so a failed check drops the held events and a
        // successful one sends them in the order they were raised.
        const std::vector<FirebaseEventCache> held = std::exchange(m_eventsToTrack, {});
        if (!status.isAvailable) {
            Log::Error("Could not resolve all Firebase dependencies: " + status.name);
            return;
        }
        for (const FirebaseEventCache& event : held) {
            Telemetry::Current().firebase->LogEvent(event.eventName, event.parameters);
        }
    };
    Telemetry::Current().firebase->CheckAndFixDependencies(
        Callback<const Status&>(this, onChecked));
}

void FirebaseAdapterEnabled::TrackEvent(const std::string& eventName, const Properties& eventData) {
    // No value means the check is still running, so the event waits. After a failed check neither
    // branch applies and the event is dropped.
    if (!m_hasDependenciesOk.has_value()) {
        m_eventsToTrack.push_back({eventName, FirebaseParameters(eventData)});
    } else if (*m_hasDependenciesOk) {
        Telemetry::Current().firebase->LogEvent(eventName, FirebaseParameters(eventData));
    }
}

FacebookAdapterEnabled::FacebookAdapterEnabled(Ref<AnalyticsModuleSettings> settings)
    : m_settings(settings) {}

void FacebookAdapterEnabled::Initialize() {
    FacebookLibrary& library = *Telemetry::Current().facebook;
    library.SetAutoLogAppEvents(true);
    library.Init({.appId = m_settings->facebookAppId,
                  .cookie = true,
                  .logging = true,
                  .status = true,
                  .frictionlessRequests = true,
                  .webElements = false,
                  .webLocale = "en_US"});
}

void FacebookAdapterEnabled::SetCollectAdvertiserID(bool collect) {
    Telemetry::Current().facebook->SetAdvertiserIdCollection(collect);
}

}  // namespace Corvex::Analytics
