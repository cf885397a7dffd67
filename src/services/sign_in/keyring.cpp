#include "services/sign_in/keyring.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/log.h"

namespace {

/// Long enough to type the password of a locked keyring; a stuck one must not hold the game for
/// ever.
constexpr std::chrono::seconds kPatience(45);

const SecretSchema kSchema = {
    .name = "games.tumbofray.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING},
                   {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// One failure settles it for the run, so that the player waits, or is asked, only once.
bool isOutOfReach = false;

/// Runs one blocking call of the library, which is given the means to cancel it and to fail.
template <class Call>
void Ask(Call call) {
    if (isOutOfReach) {
        return;
    }
    GCancellable* cancellable = g_cancellable_new();
    GError* error = nullptr;
    {
        const std::jthread watchdog([cancellable](std::stop_token answered) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait_for(lock, answered, kPatience, [] { return false; });
            if (!answered.stop_requested()) {
                g_cancellable_cancel(cancellable);
            }
        });
        call(cancellable, &error);
    }
    g_object_unref(cancellable);
    if (error) {
        isOutOfReach = true;
        Log::Info(std::string("No keyring, so secrets are kept in a file: ") + error->message);
        g_error_free(error);
    }
}

}  // namespace

std::optional<std::string> DesktopKeyring::Find(const std::string& folder, const std::string& key) {
    std::optional<std::string> secret;
    Ask([&](GCancellable* cancellable, GError** error) {
        gchar* found = secret_password_lookup_sync(&kSchema, cancellable, error, "folder",
                                                   folder.c_str(), "key", key.c_str(), nullptr);
        if (found) {
            secret = found;
            secret_password_free(found);
        }
    });
    return secret;
}

bool DesktopKeyring::Store(const std::string& folder, const std::string& key,
                           const std::string& secret) {
    bool isStored = false;
    const std::string label = "Tumbo Fray " + key;
    Ask([&](GCancellable* cancellable, GError** error) {
        isStored = secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(),
                                              secret.c_str(), cancellable, error, "folder",
                                              folder.c_str(), "key", key.c_str(), nullptr);
    });
    return isStored;
}

void DesktopKeyring::Erase(const std::string& folder, const std::string& key) {
    Ask([&](GCancellable* cancellable, GError** error) {
        secret_password_clear_sync(&kSchema, cancellable, error, "folder", folder.c_str(), "key",
                                   key.c_str(), nullptr);
    });
}
