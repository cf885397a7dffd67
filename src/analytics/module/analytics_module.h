#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/module/tracking_endpoint.h"
#include "engine/scene/component.h"
#include "services/telemetry/properties.h"

namespace Corvex::Analytics {

class AnalyticsModuleSettings;
class AnalyticsModuleTracker;
class AScriptableTracker;
class IAdjustAdapter;
class IAmplitudeAdapter;
class IFacebookAdapter;
class IFirebaseAdapter;
class InstallParameters;
class TrackEventCacheDataQueue;

/// The hub between the trackers and the outside services. It stamps each event with every
/// tracker's user properties, keeps it in a stored queue until the install's attribution is known,
/// and hands it to the one service that it is meant for.
class AnalyticsModule : public Component {
public:
    AnalyticsModule();
    ~AnalyticsModule() override;

    /// Starts the module and returns at once; later calls do nothing. A failure is only logged.
    static void Initialize(const std::string& customUserId = {});
    /// True from the start of the run's first launch session.
    static bool isInitialized();
    /// Missing before `Initialize`.
    static Ref<AnalyticsModuleSettings> settings();

    /// The user properties that an event would carry now.
    static Properties GetAllUserData();
    /// Null when absent.
    static PropertyValue GetUserData(const std::string& key);
    /// One "key: value" line for each entry.
    static std::string LogDictionary(const Properties& dictionary);

private:
    struct EventCache {
        std::string eventName;
        Properties eventData;
        ETrackingEndpoint endPoint;
    };

    void InstanceInitialize(const std::string& customUserId);
    void GetTrackers();
    void ChooseAdapters(const std::string& customUserId);
    void StartServices(const std::string& advertisingId);
    Routine RunOnceGateOpens();

    void OnEvenTracked(const std::string& eventName, const Properties& eventData,
                       ETrackingEndpoint endPoint);
    void TrackEvent(EventCache event);
    void InternalTrackEvent(const std::string& eventName, Properties userData,
                            const Properties& eventData, ETrackingEndpoint endPoint);

    void OnFrame() override;
    void OnLateFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    static inline Ref<AnalyticsModule> m_instance;

    Ref<AnalyticsModuleSettings> m_settings;
    bool m_isInitialized = false;
    /// Set once the send gate is open; only then is there work to do each frame.
    bool m_isRunning = false;
    bool m_isApplicationPaused = false;
    bool m_isQuitting = false;
    std::vector<EventCache> m_eventsBeforeSession;
    std::unique_ptr<TrackEventCacheDataQueue> m_eventsToTrack;
    std::unique_ptr<InstallParameters> m_installParameters;
    std::unique_ptr<IAmplitudeAdapter> m_amplitude;
    std::unique_ptr<IFirebaseAdapter> m_firebase;
    std::unique_ptr<IFacebookAdapter> m_facebook;
    std::unique_ptr<IAdjustAdapter> m_adjust;
    Ref<AnalyticsModuleTracker> m_analyticsTracker;
    std::vector<Ref<AScriptableTracker>> m_trackers;
};

}  // namespace Corvex::Analytics
