/*
 * Passes events to Adjust and brings its attribution back to the main loop. The library reports on
 * its own thread, so its callback only fills a slot behind a lock; a routine on a lasting entity
 * polls that slot and delivers what it finds, while a second one calls Timeout() if nothing has
 * come in time. Progression events are also limited to the first days after the install and to one
 * sending per name, which a stored list remembers between runs.
 */
#include "analytics/module/adjust_adapter.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "analytics/module/analytics_module_settings.h"
#include "analytics/module/analytics_module_tracker.h"
#include "analytics/module/install_parameters.h"
#include "analytics/module/json_list_utility.h"
#include "engine/scene/component.h"
#include "services/storage/stored_settings.h"

namespace Corvex::Analytics {

namespace {

// Inclusive: an event on day 3 still goes out, one on day 4 does not.
constexpr int LAST_DAY_FOR_PROGRESSION_EVENTS = 3;

/// Carries one attribution at a time from the library's thread to the main loop. One that arrives
/// while the last is still being handled is dropped.
class AttributionSlot {
public:
    void Offer(const AdjustAttribution& offered) {
        const std::lock_guard lock(mutex);
        if (!attribution) {
            attribution = offered;
        }
    }
    // Returns a copy, so the caller can go on using it after the lock is released.
    std::optional<AdjustAttribution> Peek() const {
        const std::lock_guard lock(mutex);
        return attribution;
    }
    void Clear() {
        const std::lock_guard lock(mutex);
        attribution.reset();
    }

private:
    mutable std::mutex mutex;
    std::optional<AdjustAttribution> attribution;
};

/// Waits, on the main loop, for attributions and for the lack of one.
class AttributionWatcher : public Component {
public:
    // Shared with the library's callback, so the slot outlives this component if a report comes
    // late.
    std::shared_ptr<AttributionSlot> slot = std::make_shared<AttributionSlot>();

    Routine CheckForAttributionTimeout(Ref<InstallParameters> installParameters, float seconds) {
        co_await RealSeconds(seconds);
        // A full slot means that an attribution is on its way through the other routine. The slot
        // is also empty once one has been delivered, so Timeout() can follow a delivery.
        if (installParameters && !slot->Peek()) {
            installParameters->Timeout();
        }
    }

    Routine SynchronizeAttributionChangedWithMainThread(Callback<const AdjustAttribution&> deliver,
                                                        float delay) {
        while (true) {
            while (!slot->Peek()) {
                co_await NextFrame();
            }
            if (delay > 0) {
                co_await RealSeconds(delay);
            }
            // The copy from Peek() lives until the call ends, so `deliver` must not keep the
            // reference.
            Guard([&] { deliver(*slot->Peek()); });
            // Cleared only after delivery: during the simulated delay the slot stays full, and the
            // timeout check sees that something has arrived.
            slot->Clear();
        }
    }
};

}  // namespace

void AdjustAdapterDisabled::Initialize(InstallParameters& installParameters) {
    // No attribution will ever come, so the wait for one ends at once.
    installParameters.Timeout();
}

AdjustAdapterEnabled::AdjustAdapterEnabled(Ref<AnalyticsModuleSettings> settings,
                                           Ref<AnalyticsModuleTracker> analyticsTracker,
                                           Callback<const AdjustAttribution&> onAttributionChanged)
    : m_settings(settings),
      m_analyticsTracker(analyticsTracker),
      m_onAttributionChanged(std::move(onAttributionChanged)),
      m_progressionEventsTracked(JsonListUtility::FromJson<std::string>(
          StoredSettings::GetString(PROGRESSION_EVENTS_TRACKED_KEY))) {}

void AdjustAdapterEnabled::Initialize(InstallParameters& installParameters) {
    const Ref<Entity> host = Entity::Create("Adjust");
    // Both routines live on this entity and would end with the scene otherwise.
    host->KeepAcrossScenes();
    const Ref<AttributionWatcher> watcher = host->Add<AttributionWatcher>();
    // Whole seconds only: a setting of 5.9 waits 5.
    watcher->StartRoutine(watcher->CheckForAttributionTimeout(
        &installParameters, std::trunc(m_settings->maxWaitForInstallParameters)));
    watcher->StartRoutine(watcher->SynchronizeAttributionChangedWithMainThread(
        m_onAttributionChanged, m_settings->simulateDelayForInstallParameters));

    // Started after the watcher, whose slot the callback needs. Binding copies the shared pointer
    // and not the watcher, which belongs to the main loop.
    Telemetry::Current().adjust->Start({
        .appToken = m_settings->adjustAppToken(),
        .environment = m_settings->adjustEnvironment,
        .allowSuppressLogLevel = true,
        .logLevel = m_settings->adjustLogLevel,
        .sendInBackground = true,
        .eventBuffering = true,
        .urlStrategy = "india",
        .needsCost = true,
        .onAttributionChanged = std::bind_front(&AttributionSlot::Offer, watcher->slot),
    });
}

void AdjustAdapterEnabled::TrackEvent(const std::string& eventName, const Properties& parameters) {
    const bool isProgression = IsProgressionEventName(eventName);
    if (isProgression && !CanTrackProgressionEvent(eventName)) {
        return;
    }
    Properties texts;
    for (const auto& [key, value] : parameters) {
        texts.Add(key, PropertyText(value, "null"));
    }
    Telemetry::Current().adjust->TrackEvent(eventName, texts);
    // Noted only after the call has returned, so an event that throws is not counted as sent.
    if (isProgression) {
        TrackProgressionEvent(eventName);
    }
}

bool AdjustAdapterEnabled::CanTrackProgressionEvent(const std::string& eventName) const {
    // Both conditions must hold, so a new name on day 4 is refused just as a repeated one on day 1
    // is.
    return m_analyticsTracker->daysAfterInstall() <= LAST_DAY_FOR_PROGRESSION_EVENTS &&
           std::ranges::count(m_progressionEventsTracked, eventName) == 0;
}

void AdjustAdapterEnabled::TrackProgressionEvent(const std::string& eventName) {
    m_progressionEventsTracked.push_back(eventName);
    // The whole list is written each time, because the constructor reads it back as one JSON text.
    StoredSettings::SetString(PROGRESSION_EVENTS_TRACKED_KEY,
                              JsonListUtility::ToJson(m_progressionEventsTracked));
}

}  // namespace Corvex::Analytics
