/*
 * Writes the calls made to four online services as JSON records in one local file. `Open` builds
 * the four objects, and each has its own `Journal`, which stamps the service's name on a record.
 * The journals share no state in memory: the file's size is read afresh for every line, so a
 * rename made through one is seen by the others. Some setters write nothing and only remember a
 * value for a later record.
 */
#include "services/telemetry/file_telemetry.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Starts from an object, so that an empty list gives `{}` and not null. Keys keep the order of the
// properties.
Json ToJson(const Properties& properties) {
    Json object = Json::object();
    for (const auto& [key, value] : properties) {
        object[key] = std::visit(
            []<class T>(const T& held) {
                if constexpr (std::is_same_v<T, std::monostate>) {
                    return Json();
                } else {
                    return Json(held);
                }
            },
            value);
    }
    return object;
}

/// One service's way into the shared file. A disk that refuses the line only costs the line.
class Journal {
public:
    Journal(fs::path folder, std::string service)
        : folder(std::move(folder)), service(std::move(service)) {}

    void Append(const Json& members) const {
        Json record = {{"service", service}};
        record.update(members);
        // With `replace`, text that is not valid UTF-8 gets replacement characters, where the
        // default handler would throw. The indent of -1 keeps the record on one line.
        const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
        // Such a line would not fit even an empty file, so it is dropped before anything is
        // renamed.
        if (line.size() > FileTelemetry::MAX_FILE_BYTES) {
            return;
        }
        MakeRoomFor(line.size());
        std::ofstream(folder / FileTelemetry::FILE_NAME, std::ios::app) << line;
    }

private:
    // A file may reach the limit exactly. With 1048500 bytes in it, a line of 76 still fits, while
    // one of 77 sends the file off under the previous name and starts a new one.
    void MakeRoomFor(std::size_t bytes) const {
        const fs::path file = folder / FileTelemetry::FILE_NAME;
        std::error_code error;
        const std::uintmax_t size = fs::file_size(file, error);
        if (error) {
            fs::create_directories(folder, error);
        } else if (size + bytes > FileTelemetry::MAX_FILE_BYTES) {
            fs::rename(file, folder / FileTelemetry::PREVIOUS_FILE_NAME, error);
        }
    }

    fs::path folder;
    std::string service;
};

class FileAmplitude : public AmplitudeLibrary {
public:
    explicit FileAmplitude(const fs::path& folder) : journal(folder, "amplitude") {}

    // Has to come before `Init`, whose record is the one place where the flag appears.
    void SetLogging(bool enabled) override { isLogging = enabled; }
    void Init(const std::string&) override {
        journal.Append({{"call", "init"}, {"logging", isLogging}});
    }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetTrackingOptions(const Properties& options) override {
        journal.Append({{"call", "tracking options"}, {"options", ToJson(options)}});
    }
    void ClearUserProperties() override { user = Json::object(); }
    void SetUserProperties(const Properties& properties) override {
        // Merges: a key given again takes the new value, and the others stay until
        // `ClearUserProperties`.
        user.update(ToJson(properties));
    }
    // The user id, null until set, and the user properties go into the record as they stand now,
    // so later changes leave earlier lines alone.
    void LogEvent(const std::string& name, const Properties& properties) override {
        journal.Append(
            {{"event", name}, {"data", ToJson(properties)}, {"userId", userId}, {"user", user}});
    }
    void UploadEvents() override { journal.Append({{"call", "upload"}}); }

private:
    Journal journal;
    bool isLogging = false;
    Json userId;
    Json user = Json::object();
};

class FileFirebase : public FirebaseLibrary {
public:
    explicit FileFirebase(const fs::path& folder) : journal(folder, "firebase") {}

    void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) override {
        done({.isAvailable = true, .name = "Available"});
    }
    void LogEvent(const std::string& name, const Properties& parameters) override {
        journal.Append({{"event", name}, {"data", ToJson(parameters)}});
    }

private:
    Journal journal;
};

class FileFacebook : public FacebookLibrary {
public:
    explicit FileFacebook(const fs::path& folder) : journal(folder, "facebook") {}

    void SetAutoLogAppEvents(bool enabled) override { logsAppEvents = enabled; }
    void SetAdvertiserIdCollection(bool enabled) override { collectsAdvertiserId = enabled; }
    void Init(const Config&) override {
        journal.Append({{"call", "init"},
                        {"autoLogAppEvents", logsAppEvents},
                        {"collectAdvertiserId", collectsAdvertiserId}});
    }

private:
    Journal journal;
    bool logsAppEvents = false;
    bool collectsAdvertiserId = false;
};

class FileAdjust : public AdjustLibrary {
public:
    explicit FileAdjust(const fs::path& folder)
        : journal(folder, "adjust"), attributedMark(folder / "telemetry.attributed") {}

    /// No campaign brought this install. Saying so, once, spares every launch the wait for an
    /// attribution that would never come.
    void Start(const Config& config) override {
        // Comes first because it also makes a missing folder, which the mark below needs.
        journal.Append({{"call", "start"}});
        std::error_code error;
        // Without a callback no mark is left, so a later start that has one still reports.
        if (!config.onAttributionChanged || fs::exists(attributedMark, error)) {
            return;
        }
        // An empty file will do, as its existence alone is tested. It is made before the callback
        // runs, so that a callback which throws or starts the service again brings no second
        // report.
        const std::ofstream mark(attributedMark);
        config.onAttributionChanged({.network = "Organic", .trackerName = "Organic"});
    }
    void TrackEvent(const std::string& eventToken, const Properties& parameters) override {
        journal.Append({{"event", eventToken}, {"data", ToJson(parameters)}});
    }
    void RequestTrackingAuthorization(std::function<void(int)> done) override {
        // A desktop has no such permission to ask for.
        constexpr int NOT_DETERMINED = 0;
        done(NOT_DETERMINED);
    }

private:
    Journal journal;
    fs::path attributedMark;
};

}  // namespace

Telemetry FileTelemetry::Open(const fs::path& folder) {
    return {.amplitude = std::make_shared<FileAmplitude>(folder),
            .firebase = std::make_shared<FileFirebase>(folder),
            .facebook = std::make_shared<FileFacebook>(folder),
            .adjust = std::make_shared<FileAdjust>(folder)};
}
