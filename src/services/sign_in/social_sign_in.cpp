#include "services/sign_in/social_sign_in.h"

#include "engine/core/enum_names.h"
#include "engine/core/main_loop.h"

namespace {

std::shared_ptr<SocialSignIn> chosen;

void AnswerUnavailable(SocialSignIn::OnError onError) {
    const SignInError error{SignInErrorCode::Unavailable, "Not available on this device"};
    if (onError) {
        MainLoop::Post(Owner::App(), [onError, error] { onError(error); });
    }
}

}  // namespace

std::string ToString(SignInErrorCode code) {
    return std::string(EnumName(code));
}

void SocialSignIn::Use(std::shared_ptr<SocialSignIn> signIn) {
    chosen = std::move(signIn);
}

SocialSignIn& SocialSignIn::Current() {
    static SocialSignIn unavailable;
    return chosen ? *chosen : unavailable;
}

void SocialSignIn::InitializeFacebook(std::function<void()> onDone) {
    isFacebookInitialized = true;
    if (onDone) {
        MainLoop::Post(Owner::App(), std::move(onDone));
    }
}

void SocialSignIn::LoginWithFacebook(const std::vector<std::string>&, OnCredential,
                                     OnError onError) {
    AnswerUnavailable(std::move(onError));
}

void SocialSignIn::GetAppleCredentialState(const std::string&,
                                           std::function<void(AppleCredentialState)>,
                                           OnError onError) {
    AnswerUnavailable(std::move(onError));
}

void SocialSignIn::QuickLoginWithApple(OnCredential, OnError onError) {
    AnswerUnavailable(std::move(onError));
}

void SocialSignIn::LoginWithApple(OnCredential, OnError onError) {
    AnswerUnavailable(std::move(onError));
}
