/*
 * Checks the settings of the module and finds the tracker that runs the launch sessions.
 * `OnLoaded` throws when the list holds no such tracker, while `IsValid` throws nothing itself and
 * gathers one message for each enabled service whose key is blank. A service that is switched off
 * is not checked.
 */
#include "analytics/module/analytics_module_settings.h"

#include <stdexcept>

#include "analytics/module/analytics_module_tracker.h"
#include "engine/content/register.h"
#include "engine/core/strings.h"

namespace Corvex::Analytics {

REGISTER(AnalyticsModuleSettings)
REGISTER(AdjustEnvironmentValue)

bool AnalyticsModuleSettings::IsValid(std::vector<std::string>& errors) const {
    // Cleared first, so that the result speaks for this check alone even when the caller passes
    // the same vector again.
    errors.clear();
    if (isAmplitudeEnabled() && Strings::IsBlank(amplitudeApiKey)) {
        errors.emplace_back("Invalid Amplitude key");
    }
    if (isFacebookEnabled() && Strings::IsBlank(facebookAppId)) {
        errors.emplace_back("Invalid Facebook App Id");
    }
    if (isAdjustEnabled() && Strings::IsBlank(adjustAppToken())) {
        errors.emplace_back("Adjust app token cannot be empty");
    }
    return errors.empty();
}

// The first match in list order wins.
Ref<AnalyticsModuleTracker> AnalyticsModuleSettings::SessionTracker() const {
    for (const Ref<AScriptableTracker>& tracker : trackers) {
        if (const auto sessions = tracker.As<AnalyticsModuleTracker>()) {
            return sessions;
        }
    }
    return nullptr;
}

void AnalyticsModuleSettings::OnLoaded() {
    // Caught here, or the login screen would wait for ever for a session to start.
    if (!SessionTracker()) {
        throw std::invalid_argument("trackers must hold an AnalyticsModuleTracker");
    }
}

}  // namespace Corvex::Analytics
