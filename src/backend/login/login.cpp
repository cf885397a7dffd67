#include "backend/backend_system.h"
#include "backend/login/credential_keys.h"
#include "backend/login/store_readers.h"
#include "backend/social/match_controller.h"
#include "engine/core/dates.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/match_server.h"
#include "services/cloud/cloud.h"
#include "services/cloud/gamer.h"
#include "services/sign_in/credential_store.h"
#include "services/sign_in/social_sign_in.h"
#include "services/storage/stored_settings.h"

namespace {

void Fail(const Callback<const std::string&>& onFail, const std::string& line) {
    Log::Error(line);
    onFail(line);
}

/// For a sign-in step whose failure ends the login.
SocialSignIn::OnError FailWith(std::string prefix, const LoginRequest& request) {
    return [prefix = std::move(prefix), request](const SignInError& error) {
        Fail(request.onFail, prefix + ToString(error.code));
    };
}

}  // namespace

void BackendSystem::GetCloud(const CloudGetRequest& request) {
    Instance();
    Cloud::Connect(
        [request](std::shared_ptr<Cloud> connected) {
            currentCloud = std::move(connected);
            request.onComplete(currentCloud);
        },
        [request](const CloudError& error) {
            Fail(request.onFail, "Get Cloud Fail: " + error.WithHttpStatus());
        });
}

void BackendSystem::LoginAnonymous(Callback<> onComplete, Callback<> onError) {
    const auto fail = [onError](const CloudError& error) {
        Log::Error("Failed to login: " + error.WithHttpStatus());
        onError();
    };
    if (!cloud()) {
        fail({CloudErrorCode::Unreachable});
        return;
    }
    cloud()->LoginAnonymously(
        [onComplete](const std::shared_ptr<Gamer>& guest) {
            SetNetwork(std::string(EnumName(LOGIN_NETWORK::anonymous)), guest->Id(),
                       guest->Secret());
            LoginSucces(guest);
            MatchServer::link->sendGamerId(guest->Id());
            onComplete();
        },
        fail);
}

void BackendSystem::LoginNetwork(const LoginRequest& request) {
    Log::Info(Format("Login Network {0} ID {1}", Network(), GamerId()));
    SocialSignIn& signIn = SocialSignIn::Current();
    const LOGIN_NETWORK network = GetNetwork();

    if (network == LOGIN_NETWORK::anonymous) {
        Log::Info("LoginWithID");
        // A first launch that ended just after storing the secret left the id only here.
        const std::string id = GamerId().empty() ? NetworkID() : GamerId();
        LoginWithStored(Bundle::Of({{"id", id}, {"secret", GamerSecret()}}), request);
    } else if (network == LOGIN_NETWORK::apple) {
        LoginWithApple(request);
    } else if (network == LOGIN_NETWORK::facebook && !signIn.IsFacebookInitialized()) {
        signIn.InitializeFacebook([request] { LoginWithAuthToken(request); });
    } else {
        LoginWithAuthToken(request);
    }
}

void BackendSystem::LoginWithApple(const LoginRequest& request) {
    const auto useCredential = [request](const SocialCredential& credential) {
        SetNetwork(std::string(EnumName(LOGIN_NETWORK::apple)), credential.userId,
                   credential.token);
        LoginWithAuthToken(request);
    };
    const auto onState = [request, useCredential](AppleCredentialState state) {
        SocialSignIn& signIn = SocialSignIn::Current();
        if (state == AppleCredentialState::Authorized) {
            LoginWithAuthToken(request);
        } else if (state == AppleCredentialState::Revoked) {
            signIn.QuickLoginWithApple(useCredential,
                                       FailWith("Apple Quick Login Failed: ", request));
        } else {
            // Nobody is logged in yet whose account could be linked, so this is a plain sign-in.
            signIn.LoginWithApple(useCredential, FailWith("Sign in with Apple failed ", request));
        }
    };
    SocialSignIn::Current().GetAppleCredentialState(
        NetworkID(), onState, FailWith("HandleGetAppleCredentialStateError: ", request));
}

void BackendSystem::LoginWithAuthToken(const LoginRequest& request) {
    Log::Info("LoginToCloud");
    LoginWithStored(Bundle::Of({{"auth_token", NetworkSecret()}}), request);
}

void BackendSystem::LoginWithStored(const Bundle& credentials, const LoginRequest& request) {
    const auto fail = [request, credentials](const CloudError& error) {
        const std::string line = "Login Fail: " + error.WithHttpStatus();
        // A guest's id and secret that the backend refuses will never open that account from this
        // device (two games started at once on one new folder could leave one account's id beside
        // the other's secret): a new guest is made rather than leaving the player at a box that
        // only quits, and the account refused stays in the backend as it was.
        if (error.code == CloudErrorCode::NotLoggedIn && credentials.Has("secret")) {
            // Kept aside before the new guest's login writes its own: a backend that refused the
            // secret by mistake must not cost the player the only way back to the account.
            const std::string refused = credentials["id"].AsString();
            CredentialStore::Current().Set(CredentialKeys::RefusedSecretKeyPrefix + refused,
                                           credentials["secret"].AsString());
            Log::Warning(
                Format("the account {0} refuses the secret kept on this device, so a new "
                       "guest account is made, and {0} is kept in the backend as it was",
                       refused));
            LoginAnonymous(request.onComplete, {request.onFail.GetOwner(),
                                                [request, line] { Fail(request.onFail, line); }});
            return;
        }
        Fail(request.onFail, line);
    };
    if (!cloud()) {
        fail({CloudErrorCode::Unreachable});
        return;
    }
    cloud()->Login(
        std::string(EnumName(GetNetwork())), credentials,
        [request](const std::shared_ptr<Gamer>& player) {
            LoginSucces(player);
            request.onComplete();
        },
        fail);
}

void BackendSystem::LoginSucces(const std::shared_ptr<Gamer>& next) {
    if (currentGamer) {
        currentGamer->StopEventLoop();
    }
    MatchController::ForgetParty();
    currentGamer = next;
    StoreReaders::RunLogin(*next);

    // The id goes beside the secret too, so that either file is enough to find the account again,
    // and in the same write, so that the file never names one account with another's secret.
    CredentialStore::Current().Set({{CredentialKeys::GamerSecretKey, next->Secret()},
                                    {CredentialKeys::GamerIdKey, next->Id()}});
    StoredSettings::SetString(CredentialKeys::GamerIdKey, next->Id());
    Log::Info("set gamer ID " + next->Id());
    Log::Info("Signed in succeeded (ID = " + next->Id() + ")");
    Log::Info("Server time: " + next->ServerTime());
}

void BackendSystem::LogOut(Callback<> onComplete, Callback<> onError) {
    if (!IsLoggedIn()) {
        onComplete();
        return;
    }
    cloud()->Logout(
        *gamer(),
        [onComplete](const Bundle&) {
            Log::Info("Logout succeeded");
            currentGamer.reset();
            onComplete();
        },
        [onError](const CloudError& error) {
            Log::Error("Failed to logout: " + error.WithHttpStatus());
            onError();
        });
}
