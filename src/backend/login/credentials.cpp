#include "backend/backend_system.h"
#include "backend/login/credential_keys.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/helpers/string_extensions.h"
#include "services/sign_in/credential_store.h"
#include "services/storage/stored_settings.h"

using namespace CredentialKeys;

std::string BackendSystem::GamerId() {
    return StoredSettings::GetString(GamerIdKey);
}

std::string BackendSystem::GamerSecret() {
    return CredentialStore::Current().Get(GamerSecretKey);
}

std::string BackendSystem::Network() {
    return StoredSettings::GetString(NetworkKey);
}

std::string BackendSystem::NetworkID() {
    return StoredSettings::GetString(NetworkIDKey);
}

std::string BackendSystem::NetworkSecret() {
    return CredentialStore::Current().Get(NetworkSecretKey);
}

BackendSystem::LOGIN_NETWORK BackendSystem::GetNetwork() {
    using enum LOGIN_NETWORK;
    for (const LOGIN_NETWORK network : {apple, googleplus, facebook}) {
        if (StringExtensions::IsSameKeyWhiteSpace(Network(), EnumName(network))) {
            return network;
        }
    }
    return anonymous;
}

bool BackendSystem::IsLoginNetworkApple() {
    return Network() == EnumName(LOGIN_NETWORK::apple);
}

void BackendSystem::SetNetwork(const std::string& network, const std::string& id,
                               const std::string& secret) {
    // The name comes last: it is what makes the next launch use the other two.
    CredentialStore::Current().Set(NetworkSecretKey, secret);
    StoredSettings::SetString(NetworkIDKey, id);
    StoredSettings::SetString(NetworkKey, network);
}

void BackendSystem::ClearGamerAndNetworkValues() {
    for (const char* key : {GamerIdKey, NetworkKey, NetworkIDKey}) {
        StoredSettings::DeleteKey(key);
    }
    for (const char* key : {GamerSecretKey, NetworkSecretKey, GamerIdKey}) {
        CredentialStore::Current().Delete(key);
    }
}

bool BackendSystem::RecoverStoredAccount() {
    const StoredFile settings = StoredSettings::TakeFound();
    const StoredFile credentials = CredentialStore::Current().TakeFound();
    const bool isGuest = GetNetwork() == LOGIN_NETWORK::anonymous;
    const std::string storedId = GamerId().empty() && isGuest ? NetworkID() : GamerId();
    const std::string id = storedId.empty() ? CredentialStore::Current().Get(GamerIdKey) : storedId;
    // A guest's token is its secret, and is stored first.
    const std::string secret = GamerSecret().empty() && isGuest ? NetworkSecret() : GamerSecret();
    const bool hasToken = !isGuest && !NetworkSecret().empty();
    // Only a secret opens an account: an id is shown to friends and party members.
    const bool canOpen = hasToken || (!id.empty() && !secret.empty());
    if (canOpen && !hasToken && (storedId.empty() || !isGuest || GamerSecret().empty())) {
        // Whatever was lost, the guest login has all that it needs again.
        SetNetwork(std::string(EnumName(LOGIN_NETWORK::anonymous)), id, secret);
        CredentialStore::Current().Set(GamerSecretKey, secret);
        StoredSettings::SetString(GamerIdKey, id);
    }

    // What a file held may have been written since this launch began, and a missing file matters
    // only where nothing else holds what it held. Where the keyring keeps the secrets there need
    // not be a file at all.
    const bool hasProof = hasToken || !secret.empty();
    const auto isBroken = [](const StoredFile& file) {
        return file.state == StoredFile::State::Empty || file.state == StoredFile::State::Damaged;
    };
    const auto isMissing = [](const StoredFile& file) {
        return file.state == StoredFile::State::Missing;
    };
    const bool isSettingsLost =
        isBroken(settings) || (isMissing(settings) && storedId.empty() && hasProof);
    const bool isCredentialsLost = isBroken(credentials) || (isMissing(credentials) && !hasProof &&
                                                             (!id.empty() || isSettingsLost));
    const bool isAsLeft = canOpen && !storedId.empty();
    const bool isFirstLaunch = id.empty() && !hasProof;
    if (!isSettingsLost && !isCredentialsLost && (isAsLeft || isFirstLaunch)) {
        return canOpen;
    }
    std::string line;
    if (isSettingsLost) {
        line += settings.Describe() + "; ";
    }
    if (isCredentialsLost) {
        line += credentials.Describe() + "; ";
    }
    if (canOpen) {
        line += Format("the account {0} is opened again with the secret kept on this device", id);
    } else if (!id.empty()) {
        line += Format(
            "the account {0} has no secret left here to open it with, so a new guest account is "
            "made, and {0} is kept in the backend as it was",
            id);
    } else if (!secret.empty()) {
        line += "the secret left here names no account, so a new guest account is made";
    } else {
        line += "nothing left here names an account, so a new guest account is made";
    }
    Log::Warning(line);
    return canOpen;
}
