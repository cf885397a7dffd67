#pragma once

#include <string_view>

#include "engine/core/event.h"

enum class LoadSceneMode { Single, Additive };

/// Scene changes that no tap can interrupt: UI input is off until the load is over.
class SceneManagerHelper {
public:
    /// Raised whenever a load started here has succeeded.
    static inline Event<> sceneLoaded;

    /// `done` is told whether the scene could be loaded. Input comes back either way.
    static void TryLoadScene(std::string_view sceneName, LoadSceneMode mode = LoadSceneMode::Single,
                             Callback<bool> done = {});
    static void TryLoadSceneAdditive(std::string_view sceneName);
    /// A scene that is not loaded is no error.
    static void TryUnloadSceneAsync(std::string_view sceneName, Callback<bool> done = {});
};
