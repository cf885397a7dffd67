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

namespace {

/// What a launch found of the account that the device last logged in to.
struct Remains {
    StoredFile settings;
    StoredFile credentials;
    /// The id that the settings name, if any.
    std::string storedId;
    /// That, or else the id kept beside the secret.
    std::string id;
    bool hasProof = false;
    bool canOpen = false;
};

bool IsBroken(const StoredFile& file) {
    return file.state == StoredFile::State::Empty || file.state == StoredFile::State::Damaged;
}

/// One line on what became of the files and what the login does about it; nothing when all is as
/// it was left, or when nothing tells the launch from a first one. What a file held may have been
/// written since the launch began, and a missing file matters only where nothing else holds what
/// it held: where the keyring keeps the secrets there need not be a file at all.
std::string SayWhatIsLeft(const Remains& left) {
    using enum StoredFile::State;
    const bool isSettingsLost = IsBroken(left.settings) || (left.settings.state == Missing &&
                                                            left.storedId.empty() && left.hasProof);
    const bool isCredentialsLost =
        IsBroken(left.credentials) || (left.credentials.state == Missing && !left.hasProof &&
                                       (!left.id.empty() || isSettingsLost));
    const bool isAsLeft = left.canOpen && !left.storedId.empty();
    const bool isFirstLaunch = left.id.empty() && !left.hasProof;
    if (!isSettingsLost && !isCredentialsLost && (isAsLeft || isFirstLaunch)) {
        return {};
    }
    std::string line;
    if (isSettingsLost) {
        line += left.settings.Describe() + "; ";
    }
    if (isCredentialsLost) {
        line += left.credentials.Describe() + "; ";
    }
    if (left.canOpen) {
        return line + Format("the account {0} is opened again with the secret kept on this device",
                             left.id);
    }
    if (!left.id.empty()) {
        return line + Format(
                          "the account {0} has no secret left here to open it with, so a new "
                          "guest account is made, and {0} is kept in the backend as it was",
                          left.id);
    }
    return line + (left.hasProof
                       ? "the secret left here names no account, so a new guest account is made"
                       : "nothing left here names an account, so a new guest account is made");
}

}  // namespace

bool BackendSystem::RecoverStoredAccount() {
    const bool isGuest = GetNetwork() == LOGIN_NETWORK::anonymous;
    Remains left{.settings = StoredSettings::TakeFound(),
                 .credentials = CredentialStore::Current().TakeFound(),
                 .storedId = GamerId().empty() && isGuest ? NetworkID() : GamerId()};
    left.id = left.storedId.empty() ? CredentialStore::Current().Get(GamerIdKey) : left.storedId;
    // A guest's token is its secret, and is stored first.
    const std::string secret = GamerSecret().empty() && isGuest ? NetworkSecret() : GamerSecret();
    const bool hasToken = !isGuest && !NetworkSecret().empty();
    left.hasProof = hasToken || !secret.empty();
    // Only a secret opens an account: an id is shown to friends and party members.
    left.canOpen = hasToken || (!left.id.empty() && !secret.empty());
    if (left.canOpen && !hasToken && (left.storedId.empty() || !isGuest || GamerSecret().empty())) {
        // Whatever was lost, the guest login has all that it needs again.
        SetNetwork(std::string(EnumName(LOGIN_NETWORK::anonymous)), left.id, secret);
        CredentialStore::Current().Set({{GamerSecretKey, secret}, {GamerIdKey, left.id}});
        StoredSettings::SetString(GamerIdKey, left.id);
    }
    if (const std::string line = SayWhatIsLeft(left); !line.empty()) {
        Log::Warning(line);
    }
    return left.canOpen;
}
