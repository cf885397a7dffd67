/*
 * Runs the start of the app as one routine: frame rate and split tests first, then the legal
 * terms, and the login scene last. The popup is awaited, so the tracking request, the music and
 * the scene change come only after ShowPopupAsync has finished.
 */
#include "menus/startup/logo_scene_manager.h"

#include "analytics/consent/user_consent_module.h"
#include "backend/split_tests/temp_ab_test_manager.h"
#include "engine/content/register.h"
#include "engine/core/main_loop.h"
#include "engine/scene/scenes.h"
#include "foundation/scene_names.h"
#include "foundation/sound/sound_so.h"
#include "services/telemetry/telemetry.h"

using Corvex::UserConsent::UserConsentModule;

REGISTER(LogoSceneManager)

Routine LogoSceneManager::Initialize() {
    co_await NextFrame();
    co_await NextFrame();
    MainLoop::SetTargetFrameRate(targetFPS);
    TempABTestManager::Init();

    UserConsentModule::Initialize();
    co_await UserConsentModule::legalTerms().ShowPopupAsync();
    // The attribution service keeps the answer itself.
    Telemetry::Current().adjust->RequestTrackingAuthorization([](int) {});

    bgm->PlaySound();
    Scenes::Load(SceneNames::LOGIN_PAGE);
}
