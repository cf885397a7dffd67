#pragma once

#include "foundation/objects/scene_singleton.h"

/// Hides an online match's scene until the server starts the match.
class LoadingHUD : public SceneSingleton<LoadingHUD> {
public:
    Ref<Entity> loadingPanel;
    FIELDS(loadingPanel)

    /// Does nothing in a scene without the panel.
    static void Hide();

private:
    void OnCreate() override;
    void OnStart() override;
};
