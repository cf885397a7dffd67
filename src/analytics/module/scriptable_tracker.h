#pragma once

#include <functional>
#include <memory>
#include <string>

#include "analytics/module/tracking_endpoint.h"
#include "analytics/module/user_data.h"
#include "engine/content/asset.h"

namespace Corvex::Analytics {

/// While any tracker's token is active, suspending the app does not touch the launch session.
struct SessionInterruptionToken {
    bool isActive = false;
};

/// Milestones that are each reported once, and only in the first days after the install.
enum class EProgressionEvent {
    D3PROGRESSION_TOP_5 = 3005,
    D3PROGRESSION_TOP_20 = 3020,
    D3PROGRESSION_TOP_50 = 3050,
};
std::string ProgressionEventName(EProgressionEvent event);
bool IsProgressionEventName(const std::string& name);

/// The events of the launch-session tracker.
struct AnalyticsEvents {
    static constexpr const char* LAUNCH_FIRST_TIME = "LAUNCH_FIRST_TIME";
    static constexpr const char* LAUNCH_SESSION_STARTED = "LAUNCH_SESSION_STARTED";
    static constexpr const char* LAUNCH_SESSION_COMPLETED = "LAUNCH_SESSION_COMPLETED";
    static constexpr const char* INSTALL_PARAMETERS_RECEIVED = "INSTALL_PARAMETERS_RECEIVED";
};

/// An asset that raises events and adds user properties to everyone's. The module only calls the
/// trackers listed in its settings, but takes events from any.
class AScriptableTracker : public Asset {
public:
    /// Where every event goes; set by the analytics module. Its failures reach the raiser.
    static inline std::function<void(const std::string&, const Properties&, ETrackingEndpoint)>
        onEventTracked;

    SessionInterruptionToken interruptionToken;

    /// Lower comes first.
    virtual int executionOrder() const { return 0; }
    virtual AUserData& GetUserData() = 0;
    /// Called once the first session of the run has started.
    virtual void Initialize() = 0;
    virtual void OnBeforeTrackEvent(const std::string& /*eventName*/) {}
    virtual void PopulateExtraEventData(const std::string& /*eventName*/, Properties& /*data*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Throws when the module is not listening yet or rejects the event.
    void TrackEvent(const std::string& eventName, const Properties& eventData,
                    ETrackingEndpoint endPoint);
    void TrackProgressionEvent(EProgressionEvent event, const Properties& callbackParameters);

protected:
    /// For callers that must go on whatever becomes of the event.
    void TryTrackEvent(const std::string& eventName, const Properties& eventData,
                       ETrackingEndpoint endPoint);
};

/// A tracker whose record is a T, read from the stored settings on first use.
template <class T>
class AScriptableTrackerOf : public AScriptableTracker {
public:
    virtual std::string storedSettingsKey() const = 0;

    T& userData() {
        if (!m_userData) {
            m_userData = UserDataLoader::Load<T>(storedSettingsKey());
        }
        return *m_userData;
    }
    AUserData& GetUserData() override { return userData(); }

private:
    std::unique_ptr<T> m_userData;
};

class NoUserDataScriptableTracker : public AScriptableTrackerOf<EmptyUserData> {
public:
    std::string storedSettingsKey() const override { return "NO_USER_DATA"; }
    void Initialize() override {}
};

}  // namespace Corvex::Analytics
