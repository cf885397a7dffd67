/*
 * Passes scene changes from authored content on to Scenes. Both methods are registered with the
 * type, so that a button can name them.
 */
#include "foundation/data/scriptable_scene_manager.h"

#include "engine/content/register.h"
#include "engine/scene/scenes.h"

REGISTER(ScriptableSceneManager, &ScriptableSceneManager::GoToScene,
         &ScriptableSceneManager::UnloadSceneAsync)

void ScriptableSceneManager::GoToScene(const std::string& sceneName) {
    Scenes::Load(sceneName);
}

void ScriptableSceneManager::UnloadSceneAsync(const std::string& sceneName) {
    Scenes::Unload(sceneName);
}
