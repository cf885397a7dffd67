#include "services/sign_in/social_sign_in.h"

#include "engine/core/enum_names.h"
#include "engine/core/main_loop.h"

namespace {

std::shared_ptr<SocialSignIn> chosen;

void AnswerUnavailable(SocialSignIn::OnError onError) {
    const SignInError error{SignInErrorCode::Unavailable, "Not available on this device"};
    if (onError) {
        MainLoop::Post(Owner::App(), [onError = std::move(onError), error] { onError(error); });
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

// The defaults below answer that sign-in is unavailable. They take the callbacks by value, as the
// overrides that keep them do, and so clang-tidy's advice to take them by reference is left aside.

void SocialSignIn::LoginWithFacebook(const std::vector<std::string>&,
                                     OnCredential,  // NOLINT(performance-unnecessary-value-param)
                                     OnError onError) {
    AnswerUnavailable(std::move(onError));
}

void SocialSignIn::GetAppleCredentialState(
    const std::string&,
    std::function<void(AppleCredentialState)>,  // NOLINT(performance-unnecessary-value-param)
    OnError onError) {
    AnswerUnavailable(std::move(onError));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
void SocialSignIn::QuickLoginWithApple(OnCredential, OnError onError) {
    AnswerUnavailable(std::move(onError));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
void SocialSignIn::LoginWithApple(OnCredential, OnError onError) {
    AnswerUnavailable(std::move(onError));
}
