#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "services/telemetry/telemetry.h"

namespace Corvex::Analytics {

class AnalyticsModuleTracker;
class AScriptableTracker;

/// Which services are used and how. Desktop builds go by the Android switches and token.
class AnalyticsModuleSettings : public Asset {
public:
    static constexpr const char* RESOURCE = "Analytics/Settings";

    /// Seconds in the background after which the launch session counts as over.
    float maxSessionPauseTime = 300;

    bool enableAmplitudeAndroid = true;
    bool enableAmplitudeIos = true;
    std::string amplitudeApiKey;
    bool enableAmplitudeLogs = false;
    bool trackCarrier = false;
    bool trackAdvertisingId = true;
    bool trackCity = true;
    bool trackIPAddress = true;
    bool trackIDFV = true;
    bool trackIDFA = true;
    bool trackCountry = true;

    bool enableFacebookAndroid = true;
    bool enableFacebookIos = true;
    std::string facebookAppId;

    bool enableFirebaseAndroid = false;
    bool enableFirebaseIOS = false;

    bool enableAdjustAndroid = true;
    bool enableAdjustIos = true;
    std::string adjustIosAppToken;
    std::string adjustAndroidAppToken;
    AdjustEnvironment adjustEnvironment = AdjustEnvironment::Sandbox;
    AdjustLogLevel adjustLogLevel = AdjustLogLevel::Verbose;

    /// Whole seconds for which events are held back in the hope of an attribution.
    float maxWaitForInstallParameters = 10;
    /// Seconds by which each attribution is made late, to try out a slow service.
    float simulateDelayForInstallParameters = 0;

    /// Must hold an `AnalyticsModuleTracker`.
    std::vector<Ref<AScriptableTracker>> trackers;

    FIELDS(maxSessionPauseTime, enableAmplitudeAndroid, enableAmplitudeIos, amplitudeApiKey,
           enableAmplitudeLogs, trackCarrier, trackAdvertisingId, trackCity, trackIPAddress,
           trackIDFV, trackIDFA, trackCountry, enableFacebookAndroid, enableFacebookIos,
           facebookAppId, enableFirebaseAndroid, enableFirebaseIOS, enableAdjustAndroid,
           enableAdjustIos, adjustIosAppToken, adjustAndroidAppToken, adjustEnvironment,
           adjustLogLevel, maxWaitForInstallParameters, simulateDelayForInstallParameters, trackers)

    bool isAmplitudeEnabled() const { return enableAmplitudeAndroid; }
    bool isFacebookEnabled() const { return enableFacebookAndroid; }
    bool isFirebaseEnabled() const { return enableFirebaseAndroid; }
    bool isAdjustEnabled() const { return enableAdjustAndroid; }
    const std::string& adjustAppToken() const { return adjustAndroidAppToken; }

    /// Whether every enabled service has the key that a hosted one would demand.
    bool IsValid(std::vector<std::string>& errors) const;

    Ref<AnalyticsModuleTracker> SessionTracker() const;
    void OnLoaded() override;
};

/// Lets scenes share the choice of attribution environment.
class AdjustEnvironmentValue : public Asset {
public:
    AdjustEnvironment value = AdjustEnvironment::Sandbox;
    FIELDS(value)
};

}  // namespace Corvex::Analytics
