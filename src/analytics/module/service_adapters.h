/*
 * Declares one interface per analytics service, each with an enabled and a disabled
 * implementation, so callers can raise events without asking whether a service is on. The disabled
 * ones have empty bodies. The enabled Amplitude and Facebook adapters keep a reference to the
 * module settings and read it in Initialize, not in their constructors.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "services/telemetry/properties.h"

// Each service has an adapter that talks to its library, and one for when it is switched off.

namespace Corvex::Analytics {

class AnalyticsModuleSettings;

class IAmplitudeAdapter {
public:
    virtual ~IAmplitudeAdapter() = default;
    virtual void Initialize() = 0;
    // userData replaces the user properties of the previous event, so it has to be the complete
    // set each time.
    virtual void TrackEvent(const std::string& eventName, const Properties& eventData,
                            const Properties& userData) = 0;
    virtual void UploadEvents() = 0;
};

class AmplitudeAdapterDisabled : public IAmplitudeAdapter {
public:
    void Initialize() override {}
    void TrackEvent(const std::string&, const Properties&, const Properties&) override {}
    void UploadEvents() override {}
};

class AmplitudeAdapterEnabled : public IAmplitudeAdapter {
public:
    AmplitudeAdapterEnabled(Ref<AnalyticsModuleSettings> settings, std::string customUserId);

    void Initialize() override;
    void TrackEvent(const std::string& eventName, const Properties& eventData,
                    const Properties& userData) override;
    void UploadEvents() override;

private:
    Ref<AnalyticsModuleSettings> m_settings;
    // Empty when the library should not be given a user id.
    std::string m_customUserId;
};

class IFirebaseAdapter {
public:
    virtual ~IFirebaseAdapter() = default;
    virtual void Initialize() = 0;
    // Takes no user data, unlike the Amplitude counterpart.
    virtual void TrackEvent(const std::string& eventName, const Properties& eventData) = 0;
};

class FirebaseAdapterDisabled : public IFirebaseAdapter {
public:
    void Initialize() override {}
    void TrackEvent(const std::string&, const Properties&) override {}
};

/// Holds events until the library has checked its dependencies, and drops them if that fails.
class FirebaseAdapterEnabled : public IFirebaseAdapter, public Object {
public:
    void Initialize() override;
    void TrackEvent(const std::string& eventName, const Properties& eventData) override;

private:
    // An event raised before the dependency check has answered. Its parameters are already in
    // Firebase's form, so they are logged later without another conversion.
    struct FirebaseEventCache {
        std::string eventName;
        Properties parameters;
    };

    // Filled only while m_hasDependenciesOk has no value, and emptied once by the check's
    // callback.
    std::vector<FirebaseEventCache> m_eventsToTrack;
    // Has three states: no value until the check answers, then true to log events or false to drop
    // them.
    std::optional<bool> m_hasDependenciesOk;
};

class IFacebookAdapter {
public:
    virtual ~IFacebookAdapter() = default;
    virtual void Initialize() = 0;
    virtual void SetCollectAdvertiserID(bool collect) = 0;
};

class FacebookAdapterDisabled : public IFacebookAdapter {
public:
    void Initialize() override {}
    void SetCollectAdvertiserID(bool) override {}
};

class FacebookAdapterEnabled : public IFacebookAdapter {
public:
    explicit FacebookAdapterEnabled(Ref<AnalyticsModuleSettings> settings);

    void Initialize() override;
    void SetCollectAdvertiserID(bool collect) override;

private:
    Ref<AnalyticsModuleSettings> m_settings;
};

}  // namespace Corvex::Analytics
