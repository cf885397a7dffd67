/*
 * Shows the loading panel when a scene starts in an online match, and otherwise hides it from the
 * start.
 */
#include "backend/loading/loading_hud.h"

#include "engine/content/register.h"
#include "foundation/online_match.h"

REGISTER(LoadingHUD)

void LoadingHUD::Hide() {
    if (instance) {
        instance->loadingPanel->SetActive(false);
    }
}

void LoadingHUD::OnCreate() {
    instance = this;
}

void LoadingHUD::OnStart() {
    loadingPanel->SetActive(OnlineMatch::IsPlayingMulti());
}
