/*
 * Wraps scene loading so that UI input is off from the request until the result arrives.
 */
#include "foundation/helpers/scene_manager_helper.h"

#include "engine/scene/scenes.h"
#include "foundation/widgets/null_safe.h"

void SceneManagerHelper::TryLoadScene(std::string_view sceneName, LoadSceneMode mode,
                                      Callback<bool> done) {
    EventSystemHelper::SetCurrentEnable(false);
    // Runs for failed loads too, or input would stay off. Input returns first, then `sceneLoaded`
    // is raised, and `done` comes last, so listeners have already reacted when the caller
    // continues.
    const Callback<bool> finish{Owner::App(), [done](bool isLoaded) {
                                    EventSystemHelper::SetCurrentEnable(true);
                                    if (isLoaded) {
                                        sceneLoaded.Raise();
                                    }
                                    done(isLoaded);
                                }};
    if (mode == LoadSceneMode::Additive) {
        Scenes::LoadAdditive(sceneName, finish);
    } else {
        Scenes::Load(sceneName, finish);
    }
}

void SceneManagerHelper::TryLoadSceneAdditive(std::string_view sceneName) {
    TryLoadScene(sceneName, LoadSceneMode::Additive);
}

void SceneManagerHelper::TryUnloadSceneAsync(std::string_view sceneName, Callback<bool> done) {
    // Unloading leaves input alone and does not raise `sceneLoaded`.
    Scenes::Unload(sceneName, std::move(done));
}
