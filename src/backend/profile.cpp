/*
 * Reads and writes the player's profile in the cloud and keeps a copy in the backend cache, which
 * the getters read without a request. A write goes to the cloud first and changes the cached copy
 * only in the success handler, so until then the getters give the old value. Changing the name
 * also stores the user record, and both writes report to one Join.
 */
#include "backend/backend_cache.h"
#include "backend/join.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "services/cloud/gamer.h"

namespace {

constexpr const char* kDisplayNameKey = "displayName";
constexpr const char* kAvatarKey = "avatar";

// Without a login nothing is sent or cached, yet onSuccess runs before this returns, so
// SetNameUntilStored does not keep retrying while logged out.
void SetProfile(const std::string& key, const std::string& value, Callback<> onSuccess,
                Callback<> onError) {
    if (!BackendSystem::IsLoggedIn()) {
        onSuccess();
        return;
    }
    BackendSystem::gamer()->SetProfile(
        Bundle::Of({{key, value}}),
        [=](const Bundle& answer) {
            Log::Info("Profile data set: " + answer.ToJson());
            Log::Info(Format("Key: {0} value: {1}", key, value));
            // Cached before the callback runs, so onSuccess already reads the new value.
            BackendSystem::Cache().profile.Set(key, value);
            onSuccess();
        },
        [onError](const CloudError& error) {
            onError();
            Log::Error("Could not set profile data due to error: " + error.WithInformation());
        });
}

// Each failure starts the same write again with the same onStored, which therefore runs only once
// a try has succeeded.
void SetNameUntilStored(const std::string& name, Callback<> onStored) {
    SetProfile(kDisplayNameKey, name, onStored,
               {Owner::App(), [=] { SetNameUntilStored(name, onStored); }});
}

}  // namespace

void BackendSystem::CacheProfileData(const CacheProfileDataRequest& request) {
    // Neither callback of the request runs in this case, so a caller that waits for one has to log
    // in first.
    if (!IsLoggedIn()) {
        Log::Warning("No Gamer, please Log in first");
        return;
    }
    gamer()->GetProfile(
        [request](const Bundle& profile) {
            Log::Info("Profile data: " + profile.ToJson());
            Cache().profile = profile;
            request.onComplete(profile);
        },
        [request](const CloudError& error) {
            Log::Error("Could not get profile data due to error: " + error.WithInformation());
            request.onError();
        });
}

std::string BackendSystem::DisplayName() {
    return Cache().profile.IsNull() ? "NIL" : Cache().profile[kDisplayNameKey].AsString();
}

std::string BackendSystem::DisplayPic() {
    return Cache().profile[kAvatarKey].AsString();
}

void BackendSystem::SetDisplayPic(const std::string& picture, Callback<> onSuccess,
                                  Callback<> onError) {
    SetProfile(kAvatarKey, picture, std::move(onSuccess), std::move(onError));
}

void BackendSystem::SetDisplayName(const SetDisplayNameRequest& request) {
    // Counted before ToBundle below, so that the stored record includes this change.
    ++UserRecords().nameChange;
    Join stored(request.OnSuccess);
    SetNameUntilStored(request.DisplayName, stored.Part());
    WriteUserValueUntilStored(::UserRecords::KEY, UserRecords().ToBundle(), stored.Part());
    stored.Seal();
}

void BackendSystem::WriteUserRecord() {
    WriteUserValues({.key = ::UserRecords::KEY, .value = UserRecords().ToBundle()});
}
