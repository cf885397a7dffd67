/*
 * Delivers the advertising identifier through a callback, from the stored settings when a valid
 * one is there and from the platform otherwise. `GetAsync` does the caching, so a subclass's
 * `GetInternal` only has to answer. With a cached value the callback runs before `GetAsync`
 * returns, so callers must be ready for that.
 */
#include "analytics/consent/advertising_identifier.h"

#include "analytics/consent/user_consent_debug.h"
#include "engine/core/strings.h"
#include "services/device/device.h"
#include "services/storage/stored_settings.h"

namespace Corvex::UserConsent {

namespace {
constexpr const char* CACHE_KEY = "CACHED ADVERTISING IDENTIFIER";
}

bool AAdvertisingIdentifier::IsValid(const std::string& value) {
    return !Strings::IsBlank(value) && value != INVALID;
}

Routine AAdvertisingIdentifier::RequestTrackingAuthorizationAsync() {
    co_return;
}

void AAdvertisingIdentifier::GetAsync(Callback<const std::string&> done) {
    const std::string cached = StoredSettings::GetString(CACHE_KEY);
    if (IsValid(cached)) {
        done(cached);
        return;
    }
    // An `INVALID` answer is stored too, but `IsValid` rejects it on the next call, so the
    // platform is then asked again.
    GetInternal([done](const std::string& identifier) {
        StoredSettings::SetString(CACHE_KEY, identifier);
        done(identifier);
    });
}

void GAID::GetInternal(std::function<void(const std::string&)> done) {
    const auto onAnswer = [done](const Device::AdvertisingId& answer) {
        if (!answer.error.empty()) {
            UserConsentDebug::LogError("Error while getting Advertising Identifier:\n" +
                                       answer.error);
        }
        const bool isUsable =
            answer.error.empty() && answer.isTrackingEnabled && IsValid(answer.identifier);
        done(isUsable ? answer.identifier : INVALID);
    };
    // When the request is refused, the caller is answered here, since it would otherwise wait for
    // a reply that was never started.
    if (!Device::Current().RequestAdvertisingId(onAnswer)) {
        done(INVALID);
    }
}

}  // namespace Corvex::UserConsent
