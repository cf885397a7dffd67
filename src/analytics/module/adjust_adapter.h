/*
 * Gives the analytics module one interface to Adjust, whether the service is on or off. The owner
 * calls Initialize() once with the install parameters and then sends events through TrackEvent(),
 * without asking which of the two adapters it holds.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "services/telemetry/telemetry.h"

namespace Corvex::Analytics {

class AnalyticsModuleSettings;
class AnalyticsModuleTracker;
class InstallParameters;

/// Either adapter sees to it that the send gate opens.
class IAdjustAdapter {
public:
    virtual ~IAdjustAdapter() = default;
    virtual void Initialize(InstallParameters& installParameters) = 0;
    virtual void TrackEvent(const std::string& eventName, const Properties& parameters) = 0;
};

// Needs a default constructor, because it is made without the arguments that the enabled one gets.
class AdjustAdapterDisabled : public IAdjustAdapter {
public:
    void Initialize(InstallParameters& installParameters) override;
    void TrackEvent(const std::string&, const Properties&) override {}
};

class AdjustAdapterEnabled : public IAdjustAdapter {
public:
    // Names the stored list; with another text, events already sent would count as new.
    static constexpr const char* PROGRESSION_EVENTS_TRACKED_KEY = "PROGRESSION_EVENTS_TRACKED_KEY";

    /// `onAttributionChanged` runs on the main loop.
    AdjustAdapterEnabled(Ref<AnalyticsModuleSettings> settings,
                         Ref<AnalyticsModuleTracker> analyticsTracker,
                         Callback<const AdjustAttribution&> onAttributionChanged);

    void Initialize(InstallParameters& installParameters) override;
    void TrackEvent(const std::string& eventName, const Properties& parameters) override;

private:
    bool CanTrackProgressionEvent(const std::string& eventName) const;
    void TrackProgressionEvent(const std::string& eventName);

    Ref<AnalyticsModuleSettings> m_settings;
    Ref<AnalyticsModuleTracker> m_analyticsTracker;
    Callback<const AdjustAttribution&> m_onAttributionChanged;
    // Loaded from storage in the constructor and written back after each addition.
    std::vector<std::string> m_progressionEventsTracked;
};

}  // namespace Corvex::Analytics
