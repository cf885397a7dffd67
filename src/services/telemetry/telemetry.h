#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/telemetry/properties.h"

// What the game asks of each analytics or attribution service, and nothing more.

class AmplitudeLibrary {
public:
    virtual ~AmplitudeLibrary() = default;
    virtual void SetLogging(bool enabled) = 0;
    virtual void Init(const std::string& apiKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetTrackingOptions(const Properties& options) = 0;
    virtual void ClearUserProperties() = 0;
    virtual void SetUserProperties(const Properties& properties) = 0;
    virtual void LogEvent(const std::string& name, const Properties& properties) = 0;
    virtual void UploadEvents() = 0;
};

class FirebaseLibrary {
public:
    struct DependencyStatus {
        bool isAvailable = false;
        std::string name;
    };

    virtual ~FirebaseLibrary() = default;
    /// `done` runs on the main loop, possibly before the call returns.
    virtual void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) = 0;
    /// Each parameter is a text or a double.
    virtual void LogEvent(const std::string& name, const Properties& parameters) = 0;
};

class FacebookLibrary {
public:
    struct Config {
        std::string appId;
        std::string clientToken;
        bool cookie = false;
        bool logging = false;
        bool status = false;
        bool frictionlessRequests = false;
        bool webElements = false;
        std::string webLocale;
    };

    virtual ~FacebookLibrary() = default;
    virtual void SetAutoLogAppEvents(bool enabled) = 0;
    virtual void SetAdvertiserIdCollection(bool enabled) = 0;
    virtual void Init(const Config& config) = 0;
};

/// Where an install came from, as the attribution service reports it. The analytics keep each
/// report as it came.
struct AdjustAttribution {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    /// Means something only with `m_haveCost`: a report need not carry a cost.
    double costAmount = 0;
    std::string costCurrency;
    bool m_haveCost = false;
};

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

class AdjustLibrary {
public:
    struct Config {
        std::string appToken;
        AdjustEnvironment environment = AdjustEnvironment::Sandbox;
        bool allowSuppressLogLevel = false;
        AdjustLogLevel logLevel = AdjustLogLevel::Verbose;
        bool sendInBackground = false;
        bool eventBuffering = false;
        std::string urlStrategy;
        bool needsCost = false;
        /// Called whenever the attribution changes, on any thread.
        std::function<void(const AdjustAttribution&)> onAttributionChanged;
    };

    virtual ~AdjustLibrary() = default;
    virtual void Start(const Config& config) = 0;
    /// Each callback parameter is a text.
    virtual void TrackEvent(const std::string& eventToken, const Properties& parameters) = 0;
    /// `done` gets the platform's status: 0 not determined, 1 restricted, 2 denied, 3 authorised.
    virtual void RequestTrackingAuthorization(std::function<void(int status)> done) = 0;
};

/// The four services of this run. Main loop only.
struct Telemetry {
    std::shared_ptr<AmplitudeLibrary> amplitude;
    std::shared_ptr<FirebaseLibrary> firebase;
    std::shared_ptr<FacebookLibrary> facebook;
    std::shared_ptr<AdjustLibrary> adjust;

    static void Install(Telemetry services);
    /// Throws `std::logic_error` before `Install`.
    static const Telemetry& Current();
};
