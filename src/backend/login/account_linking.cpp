/*
 * Links the current account to a social identity. Link picks a sign-in by network, and a
 * successful one hands its user id and token to Convert, which raises the overlay and then asks
 * the backend to convert the account. Both outcomes meet in Finish, which closes the overlay and
 * raises OnLinkSocial. A sign-in that fails stops at the log, before any overlay or event.
 */
#include "backend/backend_system.h"
#include "backend/loading/loading_overlay.h"
#include "backend/login/credential_keys.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/scene_names.h"
#include "services/cloud/gamer.h"
#include "services/sign_in/social_sign_in.h"
#include "services/storage/stored_settings.h"

namespace {

// The identity being linked. The callbacks copy the whole request through `*this`, so it outlives
// the local in Convert that it started from.
struct ConvertRequest {
    std::string network;
    std::string id;
    std::string token;

    void Do() const;
    void Finish(bool isLinked) const;
    /// After a refusal this switches to the account that the identity is already linked to.
    void ReloadClientWithNetwork() const;
};

void ConvertRequest::Do() const {
    const auto reject = [*this](const CloudError& error) {
        Log::Error("Failed to convert: " + error.WithInformation());
        Log::Error("trying to link..");
        Finish(false);
    };
    // Has to come before gamer() is used. Going through `reject` also closes the overlay, which is
    // already up by now.
    if (!BackendSystem::IsLoggedIn()) {
        reject({CloudErrorCode::NotLoggedIn, "Not logged in!"});
        return;
    }
    BackendSystem::gamer()->Convert(
        network, Bundle::Of({{"id", id}, {"auth_token", token}}),
        [*this](const Bundle& answer) {
            Log::Info("Convert succeeded: " + answer.ToJson());
            Finish(true);
        },
        reject);
}

void ConvertRequest::Finish(bool isLinked) const {
    LoadingOverlay::Close();
    // The switch of account is handed over on success as well as on refusal, and happens only if a
    // listener runs the callback.
    BackendSystem::OnLinkSocial.Raise(isLinked,
                                      {Owner::App(), [*this] { ReloadClientWithNetwork(); }});
}

void ConvertRequest::ReloadClientWithNetwork() const {
    // Stored before the scene changes, because LoginNetwork chooses its way in by the stored
    // network name and logs in with the stored token.
    BackendSystem::SetNetwork(network, id, token);
    Scenes::Load(SceneNames::SPLASH_SCENE);
}

void FBAuthCallback(const SocialCredential& credential) {
    Log::Info("FBAuthCallback");
    Log::Info("IsLoggedIn = True");
    // The user id, never the token.
    Log::Info(credential.userId);
    // Written before the conversion is tried, so the id stays stored even if the backend then
    // refuses.
    StoredSettings::SetString(CredentialKeys::FacebookUserIdKey, credential.userId);
    BackendSystem::Convert("facebook", credential.userId, credential.token);
    for (const std::string& permission : credential.permissions) {
        Log::Info(permission);
    }
}

void LoginFB() {
    Log::Info("Login FB");
    SocialSignIn::Current().LoginWithFacebook({"gaming_profile"}, FBAuthCallback,
                                              [](const SignInError&) {
                                                  Log::Info("FBAuthCallback");
                                                  Log::Info("IsLoggedIn = False");
                                                  Log::Info("User cancelled login");
                                              });
}

void LinkFB() {
    Log::Info("Link FB");
    SocialSignIn& signIn = SocialSignIn::Current();
    Log::Info(signIn.IsFacebookInitialized() ? "FB initialized = True" : "FB initialized = False");
    if (signIn.IsFacebookInitialized()) {
        LoginFB();
    } else {
        // LoginFB is passed as the callback, so the login waits until the initialisation reports
        // back.
        signIn.InitializeFacebook(LoginFB);
    }
}

void LinkApple() {
    Log::Info("Linking Apple");
    SocialSignIn::Current().LoginWithApple(
        [](const SocialCredential& credential) {
            Log::Info("Login Apple Success!");
            BackendSystem::Convert("apple", credential.userId, credential.token);
        },
        [](const SignInError& error) {
            Log::Error(
                Format("Sign in with Apple failed {0} {1}", ToString(error.code), error.text));
        });
}

}  // namespace

// Any other network, such as googleplus, is passed over with no sign-in and no event.
void BackendSystem::Link(LOGIN_NETWORK network) {
    if (network == LOGIN_NETWORK::facebook) {
        LinkFB();
    } else if (network == LOGIN_NETWORK::apple) {
        LinkApple();
    }
}

void BackendSystem::Convert(const std::string& network, const std::string& id,
                            const std::string& token) {
    Log::Info(Format("Converting the account to {0}, ID {1}", network, id));
    const ConvertRequest request{network, id, token};
    LoadingOverlay::ShowScene({Owner::App(), [request] { request.Do(); }});
}
