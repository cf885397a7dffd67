#pragma once

#include <algorithm>
#include <string>

#include "engine/content/content.h"

/// For tests of the way to a scene, and not of the scene: adds an empty one of that name where the
/// content has none.
inline void EnsureScene(const std::string& name) {
    if (std::ranges::count(Content::SceneNames(), name) == 0) {
        Content::AddFile("test/" + name, "scene: " + name + "\nobjects: {}\n");
    }
}
