#pragma once

#include <string>

#include "engine/content/asset.h"

/// Lets an authored button change scenes without any code of its own.
class ScriptableSceneManager : public Asset {
public:
    void GoToScene(const std::string& sceneName);
    void UnloadSceneAsync(const std::string& sceneName);
};
