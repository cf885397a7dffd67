#include "backend/loading/loading_overlay.h"

#include <utility>

#include "foundation/helpers/scene_manager_helper.h"

namespace {

Callback<> pendingAction;

/// Runs even if the overlay could not be loaded: the call matters more than its cover.
void ResolveSceneLoaded(bool /*isLoaded*/) {
    std::exchange(pendingAction, {})();
}

}  // namespace

void LoadingOverlay::ShowScene(Callback<> action) {
    pendingAction = std::move(action);
    // Scene changes happen in the order asked for, so this also clears an overlay still to come.
    Close();
    SceneManagerHelper::TryLoadScene(sceneName, LoadSceneMode::Additive,
                                     {Owner::App(), ResolveSceneLoaded});
}

void LoadingOverlay::Close() {
    SceneManagerHelper::TryUnloadSceneAsync(sceneName);
}
