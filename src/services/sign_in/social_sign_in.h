#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Who the player is on a social network. The token must never reach the log.
struct SocialCredential {
    std::string userId;
    std::string token;
    std::vector<std::string> permissions;
};

enum class SignInErrorCode { Unavailable, Canceled, Failed };
std::string ToString(SignInErrorCode code);

struct SignInError {
    SignInErrorCode code = SignInErrorCode::Unavailable;
    std::string text;
};

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

/// The platform's sign-in dialogs. A desktop has none, so this class answers "unavailable" to
/// everything; a platform that has them overrides it, as tests do. Every call ends in exactly one
/// of its callbacks, on a later frame.
class SocialSignIn {
public:
    using OnCredential = std::function<void(const SocialCredential&)>;
    using OnError = std::function<void(const SignInError&)>;

    static void Use(std::shared_ptr<SocialSignIn> signIn);
    static SocialSignIn& Current();

    virtual ~SocialSignIn() = default;

    virtual bool IsFacebookInitialized() const { return isFacebookInitialized; }
    virtual void InitializeFacebook(std::function<void()> onDone);
    virtual void LoginWithFacebook(const std::vector<std::string>& readPermissions,
                                   OnCredential onCredential, OnError onError);

    virtual void GetAppleCredentialState(const std::string& userId,
                                         std::function<void(AppleCredentialState)> onState,
                                         OnError onError);
    /// Signs in again without a dialog.
    virtual void QuickLoginWithApple(OnCredential onCredential, OnError onError);
    /// Shows the dialog, asking for the full name and the e-mail address.
    virtual void LoginWithApple(OnCredential onCredential, OnError onError);

private:
    bool isFacebookInitialized = false;
};
