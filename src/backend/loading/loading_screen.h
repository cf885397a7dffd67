#pragma once

#include "engine/scene/component.h"

class CanvasGroup;
class Rect;

/// A full-screen cover with a bar, for a scene change that takes noticeable time.
class LoadingScreen : public Component {
public:
    /// The one created last.
    static inline Ref<LoadingScreen> Instance;

    Ref<CanvasGroup> group;
    Ref<Rect> progressBar;
    /// The bar's width when full, in canvas units.
    float progressBarWidth = 0;
    FIELDS(group, progressBar, progressBarWidth)

    void LoadScene(const std::string& sceneName);

private:
    void OnCreate() override { Instance = this; }
    Routine Load(std::string sceneName);
};

/// Marks an object in a scene that is made to be reloaded. It does nothing itself.
class SceneReloader : public Component {};
