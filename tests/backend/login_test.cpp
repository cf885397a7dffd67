/*
 * Tests how a stored or newly linked social identity ends in a login, and that the loading overlay
 * and the input come back afterwards. The fixture installs a scripted platform in place of the
 * real dialogs; its answers are posted to the main loop, so a login or a link has its outcome only
 * after the rig has stepped. Tests set the script's fields first, then start the action, step, and
 * read what the callbacks left behind.
 */
#include "backend/loading/loading_overlay.h"
#include "backend/login/store_readers.h"
#include "engine/core/main_loop.h"
#include "engine/ui/event_system.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "services/sign_in/social_sign_in.h"
#include "services/storage/stored_settings.h"
#include "support/account_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum BackendSystem::LOGIN_NETWORK;

namespace {

constexpr const char* kToken = "token-of-the-network";

/// A platform whose dialogs give one identity, or are cancelled.
class ScriptedSignIn : public SocialSignIn {
public:
    // Read when the posted answer runs, not when the dialog is opened.
    bool agrees = true;
    // Empty makes the query itself fail, which differs from the state NotFound.
    std::optional<AppleCredentialState> appleState = AppleCredentialState::Authorized;

    void LoginWithFacebook(const std::vector<std::string>&, OnCredential yes, OnError no) override {
        LoginWithApple(yes, no);
    }
    void QuickLoginWithApple(OnCredential yes, OnError no) override { LoginWithApple(yes, no); }
    void LoginWithApple(OnCredential yes, OnError no) override {
        // The answer comes on a later step, as a real dialog's would. The callbacks are copied
        // into the task because the parameters are gone by then.
        MainLoop::Post(Owner::App(), [=, this] {
            agrees ? yes({"user", kToken}) : no({SignInErrorCode::Canceled});
        });
    }
    void GetAppleCredentialState(const std::string&, std::function<void(AppleCredentialState)> yes,
                                 OnError no) override {
        MainLoop::Post(Owner::App(), [=, this] { appleState ? yes(*appleState) : no({}); });
    }
};

class Login : public AccountTest {
protected:
    // The member initialisers run before this body, so signIn exists here although it is declared
    // further down.
    Login() { SocialSignIn::Use(signIn); }

    /// "ok" or the failure's text, for each callback that ran.
    std::vector<std::string> LogInWithStoredNetwork() {
        // Both callbacks write to this local, so they have to run within the ten steps below.
        std::vector<std::string> outcomes;
        BackendSystem::LoginNetwork(
            {{Owner::App(), [&] { outcomes.emplace_back("ok"); }},
             {Owner::App(), [&](const std::string& why) { outcomes.push_back(why); }}});
        rig->Step(10);
        return outcomes;
    }

    /// Whether the link succeeded; nothing when the listeners were not told.
    std::optional<bool> Link(BackendSystem::LOGIN_NETWORK network) {
        const Object panel;
        std::optional<bool> outcome;
        BackendSystem::OnLinkSocial.Add(&panel, [&](bool isLinked, Callback<> action) {
            outcome = isLinked;
            restart = action;
        });
        BackendSystem::Link(network);
        rig->Step(10);
        // Holds for every way out: a link that is refused or cancelled has to take its overlay
        // down too.
        EXPECT_FALSE(Scenes::IsLoaded(LoadingOverlay::sceneName));
        return outcome;
    }

    std::shared_ptr<ScriptedSignIn> signIn = std::make_shared<ScriptedSignIn>();
    // The action that came with the last link result; running it switches to the other account.
    Callback<> restart;
};

// A feature that the account names but that never registers would silently miss the player's
// values at every login.
TEST(StoreReaders, EveryFeatureThatTheAccountNamesHasItsReader) {
    EXPECT_TRUE(StoreReaders::AllRegistered());
}

TEST_F(Login, AGuestComesBackWhateverBecameOfTheNetworksName) {
    const std::string id = BackendSystem::GamerId();
    EXPECT_EQ(BackendSystem::NetworkID(), id);
    // The joined text is empty only if both secrets are.
    EXPECT_EQ(StoredSettings::GetString("GamerSecret") + StoredSettings::GetString("NetworkSecret"),
              "");
    for (const char* name : {"anonymous", "ANONYMOUS", "", "garbled"}) {
        StoredSettings::SetString("GamerNetwork", name);
        EXPECT_THAT(LogInWithStoredNetwork(), ElementsAre("ok")) << name;
        EXPECT_EQ(BackendSystem::gamer()->Id(), id);
    }
}

TEST_F(Login, EveryStoredNetworkEndsInExactlyOneCallback) {
    using enum AppleCredentialState;
    // Gives both identities an account to find, so that a row with the good token can log in.
    ASSERT_EQ(Link(apple), true);
    ASSERT_EQ(Link(facebook), true);
    const struct {
        const char* network;
        const char* token;
        std::optional<AppleCredentialState> state;
        bool agrees;
        const char* outcome;
    } cases[] = {
        {"facebook", kToken, {}, true, "ok"},
        {"facebook", "stale", {}, true, "Login Fail: NotLoggedIn (401)"},
        {"googleplus", kToken, {}, true, "Login Fail: "},
        {"Apple", kToken, Authorized, false, "ok"},
        {"apple", "stale", Authorized, true, "Login Fail: "},
        {"apple", "stale", Revoked, true, "ok"},
        {"apple", "stale", Revoked, false, "Apple Quick Login Failed: "},
        {"apple", "stale", NotFound, true, "ok"},
        {"apple", "stale", Transferred, false, "Sign in with Apple failed "},
        {"apple", kToken, {}, true, "HandleGetAppleCredentialStateError: "},
    };
    // With Authorized the stored token is used and no dialog opens: the good one logs in although
    // agrees is false, and a stale one fails although it is true. Revoked and NotFound ask the
    // player again, so agreeing replaces the stale token and ends in "ok".
    for (const auto& [network, token, state, agrees, outcome] : cases) {
        BackendSystem::SetNetwork(network, "user", token);
        signIn->appleState = state;
        signIn->agrees = agrees;
        EXPECT_THAT(LogInWithStoredNetwork(), ElementsAre(testing::StartsWith(outcome)))
            << network << " " << token;
    }
}

TEST_F(Login, LinkingATakenIdentityOffersToSwitchToItsAccountAndLogsNoSecret) {
    LogRecorder log;
    const std::string firstId = BackendSystem::GamerId();
    // Taken now, because the later logins replace the current secret.
    const std::string firstSecret = BackendSystem::GamerSecret();
    EXPECT_EQ(Link(googleplus), std::nullopt);
    signIn->agrees = false;
    EXPECT_EQ(Link(facebook), std::nullopt);
    signIn->agrees = true;
    ASSERT_EQ(Link(facebook), true);

    // The next login makes a new guest, while the identity stays linked to the first account. That
    // is why the second link gives false and hands over a way to switch.
    BackendSystem::ClearGamerAndNetworkValues();
    LogIn(*rig);
    ASSERT_NE(BackendSystem::GamerId(), firstId);
    const std::string secondSecret = BackendSystem::GamerSecret();
    ASSERT_EQ(Link(facebook), false);
    restart();
    rig->UntilScene("Splash Scene");
    LogIn(*rig);

    EXPECT_EQ(BackendSystem::GamerId(), firstId);
    for (const std::string& secret :
         {firstSecret, secondSecret, BackendSystem::GamerSecret(), std::string(kToken)}) {
        EXPECT_THAT(log.text, Not(HasSubstr(secret)));
    }
}

TEST_F(Login, OneCloseClearsTheOverlayHoweverOftenItWasShown) {
    std::vector<int> ran;
    const auto show = [&](int number) {
        LoadingOverlay::ShowScene({Owner::App(), [&, number] {
                                       EXPECT_TRUE(Scenes::IsLoaded(LoadingOverlay::sceneName));
                                       ran.push_back(number);
                                   }});
    };
    show(1);
    show(2);
    rig->Step(2);
    show(3);
    rig->Step(2);
    LoadingOverlay::Close();
    rig->Step();
    // The second call came before the scene had loaded and took the place of the first, so 1 never
    // runs; the third found the overlay up and ran as well.
    EXPECT_THAT(ran, ElementsAre(2, 3));
    EXPECT_FALSE(Scenes::IsLoaded(LoadingOverlay::sceneName));
}

TEST_F(Login, InputComesBackAfterASceneThatCannotBeLoaded) {
    SceneManagerHelper::TryLoadSceneAdditive("No Such Scene");
    EXPECT_FALSE(EventSystem::Current()->IsEnabled());
    // The load fails only in this step, so input was off until now and has to return without any
    // scene arriving.
    EXPECT_THROW(rig->Step(), RigError);
    Faults::Reset();
    EXPECT_TRUE(EventSystem::Current()->IsEnabled());
}

}  // namespace
