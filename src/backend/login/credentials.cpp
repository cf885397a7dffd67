#include "backend/backend_system.h"
#include "backend/login/credential_keys.h"
#include "engine/core/enum_names.h"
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
    for (const char* key : {GamerSecretKey, NetworkSecretKey}) {
        CredentialStore::Current().Delete(key);
    }
}
