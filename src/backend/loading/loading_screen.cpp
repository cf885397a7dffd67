#include "backend/loading/loading_screen.h"

#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

REGISTER(LoadingScreen, &LoadingScreen::LoadScene)
REGISTER(SceneReloader)

void LoadingScreen::LoadScene(const std::string& sceneName) {
    group->alpha = 1;
    group->blocksRaycasts = true;
    progressBar->SetWidth(0);
    StartRoutine(Load(sceneName));
}

Routine LoadingScreen::Load(std::string sceneName) {
    // A scene is built within one frame, so the cover has to be drawn before that begins.
    co_await NextFrame();
    Scenes::Load(sceneName, {this, [this](bool) { progressBar->SetWidth(progressBarWidth); }});
}
