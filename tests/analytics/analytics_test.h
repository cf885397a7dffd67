#pragma once

#include "analytics/module/analytics_module.h"
#include "analytics/module/analytics_module_settings.h"
#include "analytics/module/scriptable_tracker.h"
#include "engine/content/content.h"
#include "rig/simulated_clock.h"
#include "rig/temporary_folder.h"
#include "services/device/desktop_device.h"
#include "services/storage/stored_settings.h"
#include "support/engine_test.h"
#include "support/telemetry_file.h"

/// The analytics module with its own tracker and a plain one, writing to the real file. Whatever a
/// device or a service answers late, the test answers.
class AnalyticsModuleTest : public EngineTest {
protected:
    using AnalyticsModule = Corvex::Analytics::AnalyticsModule;
    using Endpoint = Corvex::Analytics::ETrackingEndpoint;

    struct Phone : DesktopDevice {
        using DesktopDevice::DesktopDevice;
        Display MainDisplay() override { return display; }
        bool RequestAdvertisingId(std::function<void(const AdvertisingId&)> done) override {
            answerAdvertisingId = std::move(done);
            return hasAdvertisingId;
        }

        Display display;
        bool hasAdvertisingId = false;
        std::function<void(const AdvertisingId&)> answerAdvertisingId;
    };

    struct SlowAdjust : AdjustLibrary {
        void Start(const Config& config) override { attribute = config.onAttributionChanged; }
        void TrackEvent(const std::string& token, const Properties& parameters) override {
            file->TrackEvent(token, parameters);
        }
        void RequestTrackingAuthorization(std::function<void(int)>) override {}

        std::shared_ptr<AdjustLibrary> file;
        std::function<void(const AdjustAttribution&)> attribute;
    };

    AnalyticsModuleTest() {
        adjust->file = std::exchange(services.adjust, adjust);
        Device::Install(phone);
    }

    /// `settings` are lines of YAML for the module's settings.
    void Start(const std::string& settings = "") {
        Telemetry::Install(services);
        Content::AddFile("resources/analytics/settings",
                         "asset: AnalyticsModuleSettings\n"
                         "trackers: [{asset: NoUserDataScriptableTracker},"
                         " {asset: AnalyticsModuleTracker}]\n" +
                             settings);
        AnalyticsModule::Initialize();
    }
    /// With no attribution to wait for, events are sent as they are raised.
    void StartUngated(const std::string& settings = "") {
        Start("enableAdjustAndroid: false\n" + settings);
    }

    /// Ends the run, and begins the next some time later with the events sent so far forgotten.
    void Quit(TimeSpan downtime = {}) {
        const DateTime next = Clock::UtcNow() + downtime;
        // A copy, because the engine that holds the folder goes first.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const std::filesystem::path content = Content::Root();
        engine.reset();
        engine = std::make_unique<Engine>(EngineOptions{content, 1, SimulatedClock::Start(next)});
        std::filesystem::remove(folder.path / FileTelemetry::FILE_NAME);
    }
    /// The same, but nothing that happens on quitting is stored.
    void Kill(TimeSpan downtime = {}) {
        std::map<std::string, std::string> stored;
        for (const char* key : {"Analytics_Events_To_Track", "AnalyticsModule_User_Data"}) {
            stored[key] = StoredSettings::GetString(key);
        }
        Quit(downtime);
        for (const auto& [key, text] : stored) {
            StoredSettings::SetString(key, text);
        }
    }

    static Corvex::Analytics::AScriptableTracker& Tracker() {
        return *AnalyticsModule::settings()->trackers.at(0);
    }
    static void Track(const std::string& name, const Properties& data = {},
                      Endpoint endpoint = Endpoint::AMPLITUDE) {
        Tracker().TrackEvent(name, data, endpoint);
    }

    std::vector<Bundle> Sent(const std::string& service = "amplitude") const {
        return SentEvents(folder.path, service);
    }
    std::vector<std::string> Names(const std::string& service = "amplitude") const {
        return EventNames(Sent(service));
    }

    ~AnalyticsModuleTest() override { engine.reset(); }

    TemporaryFolder folder;
    Telemetry services = FileTelemetry::Open(folder.path);
    std::shared_ptr<Phone> phone = std::make_shared<Phone>(folder.path);
    std::shared_ptr<SlowAdjust> adjust = std::make_shared<SlowAdjust>();
};
