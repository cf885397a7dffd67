/*
 * Takes the events that trackers raise, adds extra data and user properties, and routes each to
 * Amplitude, Firebase or Adjust. An event can wait twice: in memory until a session is open, then
 * in a stored queue until the install parameters are settled, which is called the gate here.
 * Start-up runs in steps: settings and trackers, adapters, the advertising identifier, and then
 * the services and the first session. Once the gate is open, the queue drains by one event a
 * frame.
 */
#include "analytics/module/analytics_module.h"

#include <algorithm>

#include "analytics/consent/user_consent_module.h"
#include "analytics/module/adjust_adapter.h"
#include "analytics/module/analytics_module_settings.h"
#include "analytics/module/analytics_module_tracker.h"
#include "analytics/module/event_queue.h"
#include "analytics/module/install_parameters.h"
#include "analytics/module/service_adapters.h"
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Corvex::Analytics {

using UserConsent::UserConsentModule;

namespace {

/// Trouble with analytics is never the game's trouble.
void LogFailureOf(std::string_view what, const std::function<void()>& action) {
    // `what` completes the sentence in the log, as in "could not start". Only exceptions derived
    // from std::exception are caught.
    try {
        action();
    } catch (const std::exception& error) {
        Log::Warning(Format("Analytics could not {0}: {1}", what, error.what()));
    }
}

// The arguments go to the enabled type alone; the disabled one is built without any, so both need
// not share a constructor.
template <class Interface, class Enabled, class Disabled, class... Arguments>
std::unique_ptr<Interface> MakeAdapter(bool isEnabled, Arguments&&... arguments) {
    if (isEnabled) {
        return std::make_unique<Enabled>(std::forward<Arguments>(arguments)...);
    }
    return std::make_unique<Disabled>();
}

}  // namespace

// Defined here, where the adapters' headers are included, because destroying a unique_ptr needs
// the complete type.
AnalyticsModule::AnalyticsModule() = default;
AnalyticsModule::~AnalyticsModule() = default;

void AnalyticsModule::Initialize(const std::string& customUserId) {
    // A second call does nothing, and its user id is ignored. The instance is set before the start
    // is tried, so a failed start is not repeated either.
    if (m_instance) {
        return;
    }
    const Ref<Entity> host = Entity::Create("__AnalyticsModule__");
    host->KeepAcrossScenes();
    m_instance = host->Add<AnalyticsModule>();
    LogFailureOf("start", [&] { m_instance->InstanceInitialize(customUserId); });
}

bool AnalyticsModule::isInitialized() {
    // Stays false after Initialize() until the advertising identifier has come and the services
    // are started.
    return m_instance && m_instance->m_isInitialized;
}

Ref<AnalyticsModuleSettings> AnalyticsModule::settings() {
    return m_instance ? m_instance->m_settings : nullptr;
}

Properties AnalyticsModule::GetAllUserData() {
    Properties all;
    if (!isInitialized()) {
        Log::Error("Analytics Module needs to be initialized!");
        return all;
    }
    for (const Ref<AScriptableTracker>& tracker : m_instance->m_trackers) {
        tracker->GetUserData().Populate(all);
    }
    m_instance->m_installParameters->Populate(all);
    return all;
}

PropertyValue AnalyticsModule::GetUserData(const std::string& key) {
    const Properties all = GetAllUserData();
    const PropertyValue* value = all.Find(key);
    // An unknown key and a module that is not ready both give an empty value. `value` points into
    // the local `all`, so it is copied out.
    return value ? *value : PropertyValue();
}

std::string AnalyticsModule::LogDictionary(const Properties& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary) {
        text += Format("{0}: {1}\n", key, PropertyText(value));
    }
    return text;
}

void AnalyticsModule::InstanceInitialize(const std::string& customUserId) {
    m_settings = Resources::Load<AnalyticsModuleSettings>(AnalyticsModuleSettings::RESOURCE);
    m_eventsToTrack = std::make_unique<TrackEventCacheDataQueue>(TrackEventCacheDataQueue::Load());
    m_installParameters =
        UserDataLoader::Load<InstallParameters>(InstallParameters::STORED_SETTINGS_KEY);
    // The trackers come first: the event hook relies on the session tracker, and the Adjust
    // adapter is handed it.
    GetTrackers();
    AScriptableTracker::onEventTracked = std::bind_front(&AnalyticsModule::OnEvenTracked, this);
    ChooseAdapters(customUserId);

    const auto onIdentifier = [this](const std::string& id) {
        // The identifier may arrive after Initialize() has returned, outside the guard there, so
        // this needs its own.
        LogFailureOf("start", [&] { StartServices(id); });
    };
    UserConsentModule::advertisingIdentifier().GetAsync({this, onIdentifier});
}

void AnalyticsModule::GetTrackers() {
    m_analyticsTracker = m_settings->SessionTracker();
    m_trackers = m_settings->trackers;
    // Lowest order first, and stable: trackers with orders 5, 0 and 5 run as the second, the first
    // and the third, so equals keep the order of the settings.
    std::ranges::stable_sort(m_trackers, {}, &AScriptableTracker::executionOrder);
}

void AnalyticsModule::ChooseAdapters(const std::string& customUserId) {
    const auto onAdjustAttributionChanged = [this](const AdjustAttribution& attribution) {
        // A report that fails must not keep the gate shut.
        LogFailureOf("report the attribution",
                     [this] { m_analyticsTracker->OnInstallParametersReceived(); });
        // Comes after the report, so while the gate is still shut an event raised there is queued.
        // It gets the new parameters when it is sent.
        m_installParameters->UpdateWithAdjustAttribution(attribution);
    };
    m_amplitude = MakeAdapter<IAmplitudeAdapter, AmplitudeAdapterEnabled, AmplitudeAdapterDisabled>(
        m_settings->isAmplitudeEnabled(), m_settings, customUserId);
    m_firebase = MakeAdapter<IFirebaseAdapter, FirebaseAdapterEnabled, FirebaseAdapterDisabled>(
        m_settings->isFirebaseEnabled());
    m_facebook = MakeAdapter<IFacebookAdapter, FacebookAdapterEnabled, FacebookAdapterDisabled>(
        m_settings->isFacebookEnabled(), m_settings);
    m_adjust = MakeAdapter<IAdjustAdapter, AdjustAdapterEnabled, AdjustAdapterDisabled>(
        m_settings->isAdjustEnabled(), m_settings, m_analyticsTracker,
        Callback<const AdjustAttribution&>(this, onAdjustAttributionChanged));
}

void AnalyticsModule::StartServices(const std::string& advertisingId) {
    // Consent is passed on before Facebook starts, and the identifier is set before the session's
    // first event is raised.
    m_facebook->SetCollectAdvertiserID(
        UserConsentModule::advertisingIdentifier().isTrackingAllowed());
    m_analyticsTracker->SetIDFA_GAID(advertisingId);
    m_amplitude->Initialize();
    m_firebase->Initialize();
    m_facebook->Initialize();
    m_adjust->Initialize(*m_installParameters);

    // The login screen waits for the flag, and a first event that fails is no reason to strand it.
    LogFailureOf("report the launch", [this] { m_analyticsTracker->StartSession(); });
    // Set before the trackers initialize, so GetAllUserData() already works from inside their
    // Initialize().
    m_isInitialized = true;
    for (const Ref<AScriptableTracker>& tracker : m_trackers) {
        tracker->Initialize();
    }
    StartRoutine(RunOnceGateOpens());
}

Routine AnalyticsModule::RunOnceGateOpens() {
    co_await m_installParameters->waitUntilCanBeSent();
    // From here on OnLateFrame() empties the queue and OnFrame() counts playing time.
    m_isRunning = true;
}

void AnalyticsModule::OnEvenTracked(const std::string& eventName, const Properties& eventData,
                                    ETrackingEndpoint endPoint) {
    // Others hear of the quit after this module, and no later session would release their events.
    if (!m_analyticsTracker->hasOpenSession() && !m_isQuitting) {
        m_eventsBeforeSession.push_back({eventName, eventData, endPoint});
        return;
    }
    // The current event goes ahead of those held: with A and B waiting, C goes out as C, A, B.
    // That puts the event that comes with a new session before the older ones.
    TrackEvent({eventName, eventData, endPoint});
    // Whoever raised these is long gone, so one that fails only costs itself.
    for (const EventCache& held : std::exchange(m_eventsBeforeSession, {})) {
        LogFailureOf("report " + held.eventName, [&] { TrackEvent(held); });
    }
}

// Takes the event by value because the trackers add to its data. User properties are read now, so
// a queued event keeps the state of the moment it happened.
void AnalyticsModule::TrackEvent(EventCache event) {
    Properties userData;
    for (const Ref<AScriptableTracker>& tracker : m_trackers) {
        tracker->OnBeforeTrackEvent(event.eventName);
        tracker->PopulateExtraEventData(event.eventName, event.eventData);
        tracker->GetUserData().Populate(userData);
    }
    // Nothing overtakes what is already waiting.
    if (!m_installParameters->canBeSent() || m_eventsToTrack->Count() > 0) {
        m_eventsToTrack->Enqueue(event.eventName, event.eventData, userData, event.endPoint);
        // Saved at once, so that waiting events can be loaded at the next start.
        m_eventsToTrack->Save();
        return;
    }
    InternalTrackEvent(event.eventName, std::move(userData), event.eventData, event.endPoint);
}

void AnalyticsModule::InternalTrackEvent(const std::string& eventName, Properties userData,
                                         const Properties& eventData, ETrackingEndpoint endPoint) {
    switch (endPoint) {
        case ETrackingEndpoint::AMPLITUDE:
            // Added at sending and not when queued, because the parameters may be unknown until
            // the gate opens. Only Amplitude gets user properties; the other two receive the event
            // data alone.
            m_installParameters->Populate(userData);
            m_amplitude->TrackEvent(eventName, eventData, userData);
            break;
        case ETrackingEndpoint::FIREBASE:
            m_firebase->TrackEvent(eventName, eventData);
            break;
        case ETrackingEndpoint::ADJUST:
            m_adjust->TrackEvent(eventName, eventData);
            break;
    }
}

void AnalyticsModule::OnFrame() {
    if (m_isRunning) {
        m_analyticsTracker->UpdateTimeSpentInGame(Time::Delta());
    }
}

/// One event a frame, so that a long backlog never stalls one.
void AnalyticsModule::OnLateFrame() {
    if (!m_isRunning || m_eventsToTrack->Count() == 0) {
        return;
    }
    // Taken out before it is sent, so an event that fails does not block those behind it.
    const TrackEventCacheData event = m_eventsToTrack->Dequeue();
    LogFailureOf("send " + event.eventName, [&] {
        InternalTrackEvent(event.eventName, event.GetUserData(), event.GetEventData(),
                           event.endPoint);
        // Saved after the send: if the program dies in between, the stored queue may still hold
        // the event, which is then repeated and not lost.
        m_eventsToTrack->Save();
    });
}

void AnalyticsModule::OnPause(bool paused) {
    // The platform may report the same state twice; only a change counts.
    if (!m_isInitialized || paused == m_isApplicationPaused) {
        return;
    }
    m_isApplicationPaused = paused;
    // Read before the trackers are told, so a token they change in response does not affect this
    // call. While one is active the trackers still hear of the pause, but the session neither
    // pauses nor resumes.
    const bool isInterrupted = std::ranges::any_of(
        m_trackers, [](const auto& tracker) { return tracker->interruptionToken.isActive; });

    // In this order the trackers always hear of it inside a running session.
    if (!paused && !isInterrupted) {
        m_analyticsTracker->ResumeSession();
    }
    for (const Ref<AScriptableTracker>& tracker : m_trackers) {
        tracker->OnApplicationPause(paused);
    }
    if (paused && !isInterrupted) {
        m_analyticsTracker->PauseSession();
        // A paused app may never come back, so what Amplitude holds is sent now.
        m_amplitude->UploadEvents();
    }
}

void AnalyticsModule::OnQuit() {
    if (m_isInitialized) {
        // Set before the session tracker is told, so events raised after it has closed the session
        // are still passed on. The upload comes last to include them.
        m_isQuitting = true;
        m_analyticsTracker->OnApplicationQuit();
        m_amplitude->UploadEvents();
    }
}

void AnalyticsModule::OnDestroy() {
    // The hook is bound to this object and would otherwise call into it after it is gone.
    AScriptableTracker::onEventTracked = nullptr;
}

}  // namespace Corvex::Analytics
